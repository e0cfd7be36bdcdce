/*
 * Ties a renderer's enabled state to its place in the list that Graphics keeps, and supplies its
 * serial number, its memory and its paint.
 */
#include "engine/render/renderer.h"

#include "engine/base/line_slots.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

COMPONENT(Renderer, Component, FIELDS(color, order, material, mask));

Renderer::Renderer() : serial(Service<Graphics>().NextSerial()) {}

void* Renderer::operator new(size_t size) { return LineSlots::Take(size); }

void Renderer::operator delete(void* place, size_t size) noexcept { LineSlots::Give(place, size); }

void Renderer::OnEnable() { SetListed(true); }

void Renderer::OnDisable() { SetListed(false); }

void Renderer::SetListed(bool on) {
    // Graphics hears of changes alone, so a renderer that has already left the list is not removed
    // again when it is disabled.
    if (on == listed) return;
    listed = on;
    on ? Service<Graphics>().Add(*this) : Service<Graphics>().Remove(*this);
}

Paint Renderer::GetPaint() const {
    const Material* look = material.Get();
    return look ? Paint{color, look->additive, look->flash} : Paint{color};
}
