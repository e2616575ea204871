#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ferrolens {

// Runs a job on a worker thread while the window stays painted but takes no input; a busy
// window with `label` appears when the job takes longer than half a second. Returns when the
// job has ended; an exception of the job is thrown again here.
void RunInBackground(const std::function<void()>& job, const QString& label, QWidget* parent);

// Runs `call` on the user-interface thread and waits for it; on that thread it just runs.
// A job uses it for what must happen there, such as asking the user.
void RunOnUiThread(const std::function<void()>& call);

}  // namespace ferrolens
