#pragma once

#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Shader.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// A headless engine over the rendering test content, with clean shader globals and fog.
class RenderTest : public EngineTest {
protected:
    RenderTest() : EngineTest(std::filesystem::path(BRAKKA_TEST_CONTENT_DIR) / "render") {
        Platform::RegisterRenderTypes();
        Platform::Shader::ClearGlobals();
        Platform::RenderSettings::Reset();
    }
    ~RenderTest() override {
        Platform::Shader::ClearGlobals();
        Platform::RenderSettings::Reset();
    }
};

} // namespace Testing
