/*
 * Runs the window program as a series of steps, and any step can end it early with an exit status.
 * The steps are the information options, the display check, building the application, rejecting
 * leftover arguments and finally the window's run. The optional hook is handed to the application
 * before the run.
 */
#include "program.h"

#include <cstdio>
#include <optional>
#include <string>

#include "display_check.h"
#include "program_options.h"
#include "tarnvik_app.h"

namespace tarnvik::qt {

int RunProgram(int argc, char** argv, std::function<void(TarnvikWindow&)> windowCreated) {
    if (const std::optional<int> status = HandleInformationOptions(argc, argv, stdout))
        return *status;
    if (const std::string problem = DisplayProblem(argc, argv); !problem.empty()) {
        std::fprintf(stderr, "tarnvik: %s\n", problem.c_str());
        return 1;
    }
    std::optional<CTarnvikApp> app;
    {
        // The guard lives only while the application is being constructed.
        const WindowSystemGuard guard;
        app.emplace(argc, argv);  // takes Qt's own arguments out of argv
    }
    // This check has to follow construction, because only then are Qt's own options gone from
    // argv.
    if (const std::optional<int> status = RejectLeftoverArguments(argc, argv, stderr))
        return *status;
    if (windowCreated) app->SetWindowCreatedHook(std::move(windowCreated));
    return app->Run();
}

}  // namespace tarnvik::qt
