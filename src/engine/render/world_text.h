#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

/// Text in the world, with an ink outline. It takes the tags of LayOutText; `<size>` counts hundredths of a unit.
class WorldText : public Renderer {
public:
    std::string text;
    float size = 0.5f;  ///< The em, in local units.
    bool bold = true;
    TextAnchor anchor = TextAnchor::Center;  ///< The point of the text that lies on the node.
    float wrapWidth = 0;                     ///< In local units; 0 breaks lines only at line feeds.
    float outline = 0.1f;                    ///< In ems.
    Color outlineColor = TextPaint::ink;

    /// In local units.
    Vec2 TextSize();

    bool MayShowIn(const Bounds& view) override;
    void Draw(DrawList& list) override;
    bool DrawIfShown(DrawList& list) override;

private:
    /// Whether the text may show in that pose, laid out for this picture.
    bool Reaches(const Pose& pose, const Bounds& view);
    void DrawAt(DrawList& list, const Pose& pose);
    /// Sets the text again if anything that shapes it has changed.
    const TextLayout& Layout();

    TextLayout layout;
    std::tuple<std::string, TextStyle, float> laidOut;
    uint32_t shownPicture = 0;  ///< The picture whose culling laid the text out.
    /// Its boxes, for the layout and the outline that they were placed with.
    DrawList::PlacedText placed;
    bool placedStale = true;
    float placedOutline = 0;
};
