#pragma once

// The developers' switch panel: one row with a toggle for each switch of DebugManager.

#include "engine/scene/component.h"

class Image;
class Text;
class Toggle;

class OptionsPanel : public Component {
public:
    Ref<Image> optionContainerPrefab;  ///< A row with a label and a toggle.
    std::vector<Ref<Image>> containersList;
    float containerDistance = 100;

    void OnStart() override { InitContainers(); }

    void InitContainers();
    static void ShowToggleText(Text& text, const Toggle& toggle);
    static void OnToggleValueChange(const std::string& name, bool value);
};

/// Writes numbered lists of the assets' Chinese texts to the log, for proofreading. Nothing in the game calls it.
class DataExplorer : public Component {
public:
    void ExplortData();
    void ExportBluePrint();
    void ExportDeviceDatas();
    void ExportWeaponData();
};
