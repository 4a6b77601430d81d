// Decoding and serving the client's main script, as the private scheme does
// for every request (nothing is cached).

#include <benchmark/benchmark.h>

#include <regex>
#include <string>

#include "assets/embedded_assets.hpp"
#include "assets/served_asset.hpp"

namespace {

using namespace tomewright::assets;

// The main script is the module the start page loads.
std::string main_script_path() {
    // Serves the start page and takes the src of the first script tag whose type="module" comes
    // before its src. An empty string means the page failed or has no such tag.
    auto page = serve_asset(client_assets(), "/");
    if (!page) return {};
    std::smatch match;
    const std::regex module_script(R"re(<script[^>]*type="module"[^>]*src="([^"]+)")re");
    return std::regex_search(page.value().body, match, module_script) ? match[1].str() : std::string();
}

void serve_main_script(benchmark::State& state) {
    const std::string path = main_script_path();
    if (path.empty()) {
        state.SkipWithError("the start page names no module script");
        return;
    }
    std::size_t bytes = 0;
    // Each iteration decodes the script again through serve_asset; DoNotOptimize keeps the result
    // from being optimized away.
    for (auto _ : state) {
        auto served = serve_asset(client_assets(), path);
        if (!served) {
            state.SkipWithError("the main script could not be served");
            return;
        }
        bytes = served.value().body.size();
        benchmark::DoNotOptimize(served);
    }
    state.SetLabel(path + " (" + std::to_string(bytes) + " bytes)");
    // Throughput is the iteration count times the size from the last iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
// Each run lasts at least one second, since a single serve takes milliseconds.
BENCHMARK(serve_main_script)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void serve_start_page(benchmark::State& state) {
    // The result is not checked, so only the time of serve_asset on this path is measured.
    for (auto _ : state) benchmark::DoNotOptimize(serve_asset(client_assets(), "/characters/42"));
}
BENCHMARK(serve_start_page)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
