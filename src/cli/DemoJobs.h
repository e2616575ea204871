#pragma once

#include "model/GJDataCenterRC.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens::cli {

struct St_DemoJob {
    std::string_view strName;      // name given to `sample --job`
    std::string_view strFileName;  // file name under samples/
    std::string_view strSummary;
};

// The demo jobs bundled as samples/, made by a deterministic generator: the same bytes on
// every run, so the committed samples can be checked against it.
const std::vector<St_DemoJob>& DemoJobs();

// The members of a demo job, with the stored figures evaluated as the instrument would
// store them; nullopt for an unknown job name.
std::optional<CGJDataCenterRC> BuildDemoJob(std::string_view strJobName);

}  // namespace ferrolens::cli
