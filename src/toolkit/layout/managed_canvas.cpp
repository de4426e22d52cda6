#include "toolkit/layout/managed_canvas.h"

namespace Ext::Quelt3D::UI {

using Engine::Ref;

namespace {

Ref<ManagedCanvasManager> instance;

}  // namespace

Ref<ManagedCanvasManager> ManagedCanvasManager::Instance() {
    return instance;
}

void ManagedCanvasManager::WhenStarted() {
    instance = this;
}

bool ManagedCanvasManager::EnableMainCamera() const {
    return mainCamera && mainCamera->GetNode().IsActive();
}

void ManagedCanvasManager::SetEnableMainCamera(bool enable) {
    if (mainCamera) mainCamera->GetNode().SetActive(enable);
}

bool ManagedCanvasManager::EnableForemostCamera() const {
    return foremostCamera && foremostCamera->GetNode().IsActive();
}

void ManagedCanvasManager::SetEnableForemostCamera(bool enable) {
    if (foremostCamera) foremostCamera->GetNode().SetActive(enable);
}

void ManagedCanvas::WhenBuilt() {
    if (!canvas) canvas = GetNode().Get<Engine::Canvas>();
}

void ManagedCanvas::SetCanvas(const Ref<Engine::Canvas>& value) {
    canvas = value;
    Setup();
}

void ManagedCanvas::Setup() {
    if (!canvas || !instance) return;

    canvas->SetMode(Engine::Canvas::Mode::Camera);
    if (mode == Mode::Default) canvas->SetCamera(instance->mainCamera);
    if (mode == Mode::Foremost) canvas->SetCamera(instance->foremostCamera);
}

}  // namespace Ext::Quelt3D::UI
