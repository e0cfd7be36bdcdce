#include "engine/render/renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/material.h"

COMPONENT(Renderer, Component, FIELDS(color, order, material, mask));

Renderer::Renderer() : serial(Service<Graphics>().NextSerial()) {}

void Renderer::OnEnable() { SetListed(true); }

void Renderer::OnDisable() { SetListed(false); }

void Renderer::SetListed(bool on) {
    if (on == listed) return;
    listed = on;
    on ? Service<Graphics>().Add(*this) : Service<Graphics>().Remove(*this);
}

Paint Renderer::GetPaint() const {
    const Material* look = material.Get();
    return look ? Paint{color, look->additive, look->flash} : Paint{color};
}
