/*
 * Draw works the rectangle out in stages, fitted, then outset, then cut to the filled share, and
 * picks one way to paint it. A texture outranks the sprite, and tiling outranks borders.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

COMPONENT(Image, Graphic,
          FIELDS(sprite, texture, keepAspect, tiled, additive, borderScale, outset, fillAmount, fillFrom));

namespace {

Bounds FittedInside(const Bounds& area, Vec2 size) {
    // The smaller ratio keeps all of it inside: 100x100 in 300x200 gives 3 and 2, so 200x200.
    const Vec2 ratio = area.Size() / size;
    return Bounds::Around(area.Center(), size * std::min(ratio.x, ratio.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite || texture) Rect().SetSize(NativeSize());
}

void Image::Draw(DrawList& list, const Appearance& inherited) {
    // NativeSize reads the sprite when there is no texture, so fitting needs one of the two.
    if (fillAmount <= 0 || (keepAspect && !sprite && !texture)) return;
    Bounds area = AreaOf(*node);
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    if (keepAspect) area = FittedInside(area, NativeSize());
    area = {area.min - outset, area.max + outset};

    const Bounds part = FilledPart();
    const Bounds shown{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
    const Paint paint{ShownColor(inherited), additive ? 1.f : 0.f, inherited.flash};
    if (texture) {
        list.AddTexture(*texture, shown, paint);
    } else if (!sprite) {
        list.AddRect(shown, paint);
    } else if (tiled) {
        list.AddTiled(*sprite, shown, paint, NativeSize() * borderScale);
    } else if (sprite->HasBorders()) {
        list.AddSliced(*sprite, shown, paint, borderScale);
    } else {
        // Only here is `part` passed on too; the other ways get just the reduced rectangle.
        list.AddSprite(*sprite, shown, paint, part);
    }
}

Vec2 Image::NativeSize() const { return texture ? texture->Size() : sprite->size; }

Bounds Image::FilledPart() const {
    const float amount = Clamp01(fillAmount);
    const int axis = fillFrom == Side::Left || fillFrom == Side::Right ? 0 : 1;
    Bounds part{{0, 0}, {1, 1}};
    if (fillFrom == Side::Left || fillFrom == Side::Bottom) {
        part.max[axis] = amount;
    } else {
        // A quarter filled from the right starts at 0.75, so an area from 0 to 200 shows 150 to
        // 200.
        part.min[axis] = 1 - amount;
    }
    return part;
}
