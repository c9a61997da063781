#include "app/glue/UiPresenter.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

namespace Brakka {

void UiPresenter::OnPreRender() {
    Platform::UiSystem* ui = Platform::UiSystem::Current();
    if (!ui) return;
    if (ui != _projectedUi) {
        ui->SetWorldToScreen([](const Platform::Vector3& world, Platform::Vector2& screen) {
            Platform::Camera* camera = Platform::Camera::Main();
            if (!camera) return false;
            const Platform::Vector3 point = camera->WorldToScreenPoint(world);
            if (point.z <= 0) return false; // behind the camera
            screen = {point.x, point.y};
            return true;
        });
        _projectedUi = ui;
    }
    // A headless frame is never shown: building its UI triangles would only cost the bot and
    // the benchmarks time. Presses still find their elements, since dispatch lays the UI out.
    if (Platform::Renderer::Current().IsHeadless()) return;
    _list.Clear();
    ui->BuildDrawList(_list);
    Platform::Renderer::Current().SubmitUi(_list);
}

} // namespace Brakka
