/*
 * Opens a chart's stream, parses it into a context and throws an error that carries the library's
 * code when either step fails.
 */
#include "flow/ingame/chart_file.h"

#include "audio/charts/context.h"
#include "audio/charts/stream.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Program::Presents::Helper {

Engine::Shared<Brevant::Context> ReadChart(const std::string& uri) {
    const auto stream = Brevant::Stream::CreateFromUri(uri);
    if (!stream) throw Engine::Error(Engine::Format("PLAYHELPER:CHART_NOT_FOUND:{0}", stream.code));

    const auto chart = Brevant::Context::CreateFromStream(stream.obj);
    // The stream is released before the result is checked, so that the throw for a damaged chart
    // does not leave it open.
    stream.obj->Dispose();
    if (!chart) throw Engine::Error(Engine::Format("PLAYHELPER:CHART_DAMAGED:{0}", chart.code));
    return chart.obj;
}

}  // namespace Program::Presents::Helper
