#pragma once

#include <QDialog>
#include <QString>

namespace ferrolens {

inline const QString kAboutText = QStringLiteral(u"Ferrolens\uFF0Cver: 2.01");

// The About box: program icon, name and version, and the settings file in use (empty: none,
// the built-in defaults serve), so that a user who keeps several working folders knows which.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const QString& strSettingsFile = QString(), QWidget* parent = nullptr);
};

}  // namespace ferrolens
