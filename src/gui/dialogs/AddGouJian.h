#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"
#include "model/GJData.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QListWidget;

namespace ferrolens {

// "Add Member": copies the members of another data file into an open data center.
class CAddGouJian : public QDialog {
    Q_OBJECT
public:
    // nTargetIndex: the entry of the workspace's DataCenterList that receives the members.
    CAddGouJian(CWorkspace& workspace, CPrompts& prompts, int nTargetIndex, QWidget* parent = nullptr);

    // The members appended to the target center by "Add"; empty when nothing was added.
    const std::vector<St_GJData>& AddedMembers() const { return m_vecAdded; }
    // The file picked last and the members read from it.
    const QString& SourcePath() const { return m_strSourcePath; }
    const std::vector<St_GJData>& SourceMembers() const { return m_vecGJData; }

    // Picks the source file (the "File Select" button).
    void SelectFile();
    // Appends the source members to the target center and closes (the "Add" button).
    void AddMembers();

private:
    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    int m_nTargetIndex;
    QString m_strSourcePath;
    std::vector<St_GJData> m_vecGJData;
    std::vector<St_GJData> m_vecAdded;
    QLabel* m_pPath = nullptr;
    QListWidget* m_pList = nullptr;
};

}  // namespace ferrolens
