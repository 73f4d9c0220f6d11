// A mode switch with a large materials file: "Heat transfer" and "Heat conduction" in turn,
// each of which rebuilds the material list from the whole table and shows the chosen
// material's constants. One switch per iteration, so the median is that of single switches.
// Goal: under 15 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <string>

#include "app/kalorium_main.h"
#include "bench/startup/generated_materials.h"
#include "help/help_window.h"

namespace {

constexpr int kMaterialCount = 10000;

// The window reads materials.txt from the working folder while it is created.
std::unique_ptr<TfKalorium> WindowWithGeneratedMaterials(int count) {
    QTemporaryDir folder;
    const std::string text = kalorium::GeneratedMaterialsText(count);
    QFile file(folder.filePath(QStringLiteral("materials.txt")));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        return nullptr;
    }
    file.close();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    auto window = std::make_unique<TfKalorium>();
    QDir::setCurrent(previous);
    return window;
}

void BM_ModeSwitchWithLargeMaterialsFile(benchmark::State& state) {
    static const std::unique_ptr<TfKalorium> window = [] {
        auto created = WindowWithGeneratedMaterials(kMaterialCount);
        if (created != nullptr) {
            created->show();
            QApplication::processEvents();
        }
        return created;
    }();
    if (window == nullptr) {
        state.SkipWithError("cannot write the materials file");
        return;
    }
    const std::array commands{window->findChild<QAction*>(QStringLiteral("mCalcTransfer")),
                              window->findChild<QAction*>(QStringLiteral("mCalcConduction"))};
    static int switches = 0;
    for (auto _ : state) {
        commands[switches++ % 2]->trigger();
    }
    state.counters["listed"] =
        window->findChild<QComboBox*>(QStringLiteral("cobMaterial"))->count();
}
BENCHMARK(BM_ModeSwitchWithLargeMaterialsFile)
    ->Iterations(1)
    ->Repetitions(51)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
