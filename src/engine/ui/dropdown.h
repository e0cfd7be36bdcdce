#pragma once

#include "engine/ui/button.h"

class ScrollView;
class Template;
class Text;
class Toggle;

/// A button that shows one of several options and unfolds the list of them. While the list is open it has the
/// direction keys and "Submit" to itself. Setting `value` shows the option and calls nothing.
class Dropdown : public Button {
public:
    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// A canvas over a Button, to close it, and a ScrollView, whose content holds one inactive row: a Toggle with a
    /// Text.
    Ref<Template> listTemplate;
    Action onChange;  ///< Given the index when the player picks another option.

    bool IsOpen() const { return bool(list); }

    void OnFrame() override;
    void OnDisable() override;
    void Arrange() override;

private:
    void Click() override;
    void AddRows(Ref<Node> content);
    /// Below the button, or above it where there is no room.
    void PlaceList(ScrollView& view);
    void Mark(int index);
    void Pick(int index);
    void Close();

    Ref<Node> list;
    std::vector<Ref<Toggle>> rows;
    int marked = 0;
    float stepWait = 0;
};
