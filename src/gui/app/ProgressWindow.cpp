/*
 * Shows a window-modal progress dialog for a job that reports through Step. The dialog is made on
 * the first step whose total exceeds the threshold, and each later step reports whether the user
 * cancelled. Callback captures this, and Close destroys the dialog.
 */
#include "app/ProgressWindow.h"

#include "app/Prompts.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace ferrolens {

CProgressWindow::CProgressWindow(QString label, int nThreshold, QWidget* parent)
    : m_label(std::move(label)), m_nThreshold(nThreshold), m_parent(parent)
{
}

CProgressWindow::~CProgressWindow() = default;

bool CProgressWindow::Step(int nDone, int nTotal)
{
    // With threshold 8, a 10-step job makes the dialog at its first step; a 5-step job never does,
    // and every step returns true.
    if (!m_dialog && nTotal > m_nThreshold) {
        m_dialog = std::make_unique<QProgressDialog>(
            m_label, QCoreApplication::translate("ferrolens::CProgressWindow", "Cancel"), 0, nTotal, m_parent);
        m_dialog->setWindowTitle(kAppTitle);
        m_dialog->setWindowModality(Qt::WindowModal);
        // Showing waits half a second, so a quick job above the threshold may end before the
        // window ever appears.
        m_dialog->setMinimumDuration(500);
    }
    if (!m_dialog)
        return true;
    // A modal progress window handles the pending events itself, Cancel among them.
    m_dialog->setValue(nDone);
    return !m_dialog->wasCanceled();
}

std::function<bool(int, int)> CProgressWindow::Callback()
{
    return [this](int nDone, int nTotal) { return Step(nDone, nTotal); };
}

void CProgressWindow::Close()
{
    m_dialog.reset();
}

}  // namespace ferrolens
