// The Chinese edition: with its translation installed the main window, the dialogs and the
// core's texts are Chinese, while what the program stores keeps its written (English) form.
#include "analysis/LotPresentation.h"
#include "analysis/MemberIndices.h"
#include "app/FolderBar.h"
#include "app/MainFrame.h"
#include "app/Translations.h"
#include "charts/ChartStyle.h"
#include "common/IoResult.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PrintSetDlg.h"
#include "dialogs/TextCombo.h"
#include "dialogs/WordSetDlg.h"
#include "grid/GridCtrl.h"
#include "model/CodeTexts.h"
#include "output/AcceptancePage.h"
#include "output/TitleInfoValue.h"
#include "output/WindowDiagram.h"
#include "panel/DataGrid.h"
#include "panel/MemberFields.h"
#include "panel/RcPaneDlg.h"
#include "support/DefaultSettings.h"
#include "support/MainWindowProgram.h"
#include "support/ScriptedPrompts.h"
#include "text/TextCodec.h"
#include "text/UiText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <string_view>
#include <utility>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

const QString kDemo = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/demo-job.rbl");

struct St_Program : St_MainWindowProgram {
    void Open()
    {
        prompts.AnswerOpenFiles({kDemo});
        frame.FileCommands().OpenDataFiles();
        QVERIFY(workspace.bProjectOpen);
    }
    QComboBox* Combo(const char* name)
    {
        return frame.Panel().Fields().findChild<QComboBox*>(QString::fromLatin1(name));
    }
};

QString Z(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps the texts a page draws; every code point measures alike, so the page lays out as on
// any surface.
class CTextCollector : public ChartSurface {
public:
    QStringList texts;

    int DpiY() const override { return 600; }
    St_Pen SelectPen(const St_Pen& pen) override { return std::exchange(m_pen, pen); }
    St_Font SelectFont(const St_Font& font) override { return std::exchange(m_font, font); }
    St_Color SetTextColor(St_Color color) override { return std::exchange(m_color, color); }
    void MoveTo(int /*x*/, int /*y*/) override {}
    void LineTo(int /*x*/, int /*y*/) override {}
    void FilledEllipse(const St_Rect& /*box*/, St_Color /*fill*/) override {}
    void FillRect(const St_Rect& /*rect*/, St_Color /*color*/) override {}
    void DrawTextInBox(std::string_view text, const St_Rect& /*box*/, ETextAlign /*align*/) override { Keep(text); }
    void TextAt(int /*x*/, int /*y*/, std::string_view text) override { Keep(text); }
    void DrawTextCentredInCell(std::string_view text, const St_Rect& /*cell*/) override { Keep(text); }
    St_Size TextExtent(std::string_view text) override
    {
        return {static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size()) * 20, 40};
    }
    int TextLineHeight() override { return 44; }

private:
    void Keep(std::string_view text)
    {
        texts << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    St_Pen m_pen;
    St_Font m_font;
    St_Color m_color;
};

QStringList MenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (const QAction* action : bar->actions())
        titles << action->text();
    return titles;
}

}  // namespace

class ChineseEditionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The main window keeps its layout and recent files in the test's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(InstallChineseTranslation(*QCoreApplication::instance()));
    }

    void mainWindowMenusToolbarAndStatus()
    {
        St_Program p;
        QCOMPARE(MenuTitles(p.frame.menuBar()),
                 (QStringList{Z("文件(&F)"), Z("编辑(&E)"), Z("视图(&V)"), Z("工具(&T)"), Z("关于(&A)")}));
        QCOMPARE(p.frame.Action(QStringLiteral("actionOpen"))->text(), Z("打开(&O)"));
        QCOMPARE(p.frame.Action(QStringLiteral("actionOpen"))->toolTip(), Z("打开"));
        QCOMPARE(p.frame.Action(QStringLiteral("actionWordReport"))->toolTip(), Z("生成报告"));
        QCOMPARE(p.frame.statusBar()->currentMessage(), Z("就绪"));
        QCOMPARE(p.frame.FoldersPane().windowTitle(), Z("文件夹"));
    }

    void panelGridAndChartAfterOpening()
    {
        St_Program p;
        p.Open();
        const CGridCtrl& grid = *p.frame.Panel().Grid().Grid();
        QCOMPARE(grid.GetItemText(0, 0), Z("序号"));
        QCOMPARE(grid.GetItemText(0, 1), Z("厚度(mm)"));
        QCOMPARE(grid.GetItemText(0, 5), Z("间距(mm)"));
        // The first member of the demo job: an ordinary scan of a cast-in-place slab.
        const St_GJData& member = p.Center().vecGJData.front();
        QCOMPARE(QString::fromStdString(WindowTitleOf(member)), Z("现浇板普通钢筋检测图"));
        QCOMPARE(QString::fromStdString(ChartStyleFor(ChartTarget::Window).strThicknessTitle), Z("厚度(mm)"));
        QCOMPARE(p.Combo("strGJType")->currentText(), Z("现浇板"));
        QCOMPARE(p.Combo("strDetectType")->currentText(), Z("普通"));
    }

    // The member keeps the written type text: the code lookups and the reports read it.
    void choosingATranslatedTypeStoresTheWrittenText()
    {
        St_Program p;
        p.Open();
        QComboBox* type = p.Combo("strGJType");
        const int nIndex = type->findText(Z("现浇墙"));
        QVERIFY(nIndex >= 0);
        type->setCurrentIndex(nIndex);
        emit type->activated(nIndex);
        const St_GJData& member = p.Center().vecGJData.front();
        QCOMPARE(DisplayText(member.strGJType), std::string("cast-in-place wall"));
        QCOMPARE(static_cast<int>(member.nGJType), 3);

        // Leaving the field as shown changes nothing.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(type, &leave);
        QCOMPARE(DisplayText(member.strGJType), std::string("cast-in-place wall"));

        // "precast truss" has no code: the member stays a wall, and the status bar says so in Chinese.
        const int nTruss = type->findText(Z("预制桁架"));
        QVERIFY(nTruss >= 0);
        type->setCurrentIndex(nTruss);
        emit type->activated(nTruss);
        QCOMPARE(static_cast<int>(member.nGJType), 3);
        QCOMPARE(type->currentText(), Z("现浇墙"));
        QVERIFY(p.frame.statusBar()->currentMessage().contains(Z("没有类型代码")));
    }

    void dialogCaptionsAndQtButtons()
    {
        St_Program p;
        p.Open();
        COptionsDlg options(p.Center());
        QCOMPARE(options.windowTitle(), Z("选项"));
        CWordSetDlg report(kDemo, p.prompts);
        QCOMPARE(report.windowTitle(), Z("钢筋保护层厚度检测"));
        // Qt's own translation names the standard buttons.
        CAboutDlg about;
        QDialogButtonBox* buttons = about.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), Z("确定"));
    }

    // The print settings show their words translated and keep them as written.
    void printSettingsStoreWrittenValues()
    {
        St_Program p;
        p.Open();
        CPrintSetDlg dialog(p.Center(), p.prompts);
        QCOMPARE(dialog.windowTitle(), Z("打印设置"));
        auto* position = dialog.findChild<CTextCombo*>(QStringLiteral("strHeaderPosition"));
        QVERIFY(position);
        QCOMPARE(position->currentText(), Z("居中"));
        QCOMPARE(position->Text(), QStringLiteral("center"));
        position->setCurrentIndex(position->findText(Z("靠右")));
        QCOMPARE(dialog.Info().strHeaderPosition, std::string("right"));

        auto* content = dialog.findChild<QListWidget*>(QStringLiteral("titleContent"));
        QVERIFY(content && content->count() > 0);
        QCOMPARE(content->item(0)->text(), Z("工程名称"));
        dialog.findChild<QPushButton*>(QStringLiteral("addAll"))->click();
        QCOMPARE(dialog.Info().strTitleInfo.front(), std::string("Casting Date"));
    }

    // The lot texts are shared by the dock, the printout and the command line; a context the
    // translation lacks would leave them English without a word of warning.
    void lotTextsAndThePrintedAcceptancePage()
    {
        QCOMPARE(QString::fromStdString(LotVerdictText(ELotVerdict::Resample)), Z("需复检"));
        QCOMPARE(QString::fromStdString(LotVerdictText(ELotVerdict::Accepted)), Z("合格"));
        QCOMPARE(QString::fromStdString(LotColumnText(ELotColumn::PassRate)), Z("合格点率"));
        QCOMPARE(QString::fromStdString(LotClassText(EMemberClass::ColumnsAndWalls)), Z("柱和墙"));
        QVERIFY(QString::fromStdString(LotRuleText()).startsWith(Z("合格：")));

        St_Program p;
        p.Open();
        St_PrintPageItemInfo page;
        page.nPageNo = 1;
        page.nPartType = static_cast<std::int32_t>(EPrintPartType::Acceptance);
        page.vecGJIndex = AllMemberIndices(p.Center());
        St_PrintLayout layout;
        layout.geometry.rcContent = {0, 0, 4800, 6800};
        layout.arrPageItem = {page};
        CTextCollector surface;
        DrawAcceptancePage(surface, layout, p.Center(), page);
        QVERIFY(surface.texts.contains(Z("检验批验收")));
        QVERIFY(surface.texts.contains(Z("各类别保护层厚度")));
        QVERIFY(surface.texts.contains(Z("需复检")) || surface.texts.contains(Z("合格")) ||
                surface.texts.contains(Z("不合格")));
        // Units and formulas aside, no English word is left on the page.
        const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
        for (const QString& text : surface.texts)
            QVERIFY2(!english.match(text).hasMatch(), qPrintable(text));
    }

    void coreTextsThroughTheHook()
    {
        QCOMPARE(QString::fromStdString(TitleItemLabel("Member Name")), Z("构件名称"));
        QCOMPARE(QString::fromStdString(ShownCodeText("others")), Z("其他"));
        St_IoResult result = St_IoResult::Failure(EIoStatus::CannotOpen, "a.rbl");
        result.nMember = 2;
        QCOMPARE(QString::fromStdString(result.Message()), Z("a.rbl: 无法打开文件（构件 3）"));
        // Texts nobody translated pass as they are.
        QCOMPARE(UiTextOf("IoResult", "No such file or directory"), std::string("No such file or directory"));
    }
};

QTEST_MAIN(ChineseEditionTest)
#include "ChineseEditionTest.moc"
