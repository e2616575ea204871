#include "app/BackgroundJob.h"

#include "app/Prompts.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <exception>
#include <thread>

namespace ferrolens {

namespace {

constexpr int kBusyWindowDelayMs = 500;

}  // namespace

void RunInBackground(const std::function<void()>& job, const QString& label, QWidget* parent)
{
    QEventLoop loop;
    std::exception_ptr failure;
    QProgressDialog busy(label, QString(), 0, 0, parent);
    busy.setWindowTitle(kAppTitle);
    busy.setWindowModality(Qt::WindowModal);
    busy.setCancelButton(nullptr);
    busy.setMinimumDuration(0);
    busy.reset();  // a progress dialog shows itself when made; it is shown only when the job lasts
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, &busy, [&busy] { busy.show(); });
    showLater.start(kBusyWindowDelayMs);

    std::thread worker([&] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Input stays with the windows the job opens (its questions); the main window waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    showLater.stop();
    busy.hide();
    if (failure)
        std::rethrow_exception(failure);
}

void RunOnUiThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == qApp->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(qApp, call, Qt::BlockingQueuedConnection);
}

}  // namespace ferrolens
