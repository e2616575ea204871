#pragma once

#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace ferrolens {

// The progress of a long job (bitmaps, printing): a window-modal progress window that
// appears only for jobs of more than nThreshold steps; its Cancel stops the job.
class CProgressWindow {
public:
    CProgressWindow(QString label, int nThreshold, QWidget* parent);
    ~CProgressWindow();
    CProgressWindow(const CProgressWindow&) = delete;
    CProgressWindow& operator=(const CProgressWindow&) = delete;

    // Step nDone of nTotal is done; false when the user has cancelled.
    bool Step(int nDone, int nTotal);
    // Step as a job's progress callback; the window must outlive the job.
    std::function<bool(int nDone, int nTotal)> Callback();
    void Close();

private:
    QString m_label;
    int m_nThreshold;
    QWidget* m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
};

}  // namespace ferrolens
