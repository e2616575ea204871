// The member fields of the control panel over the demo job, driven without a display.
#include "app/Workspace.h"
#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "panel/MemberFields.h"
#include "settings/SettingsIo.h"
#include "support/DefaultSettings.h"
#include "support/ScriptedPrompts.h"
#include "text/TextCodec.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// Drives CMemberFields over the demo job without a display. Each test builds a fresh St_Fixture,
// picks a member with Show, then changes a field: it sets the text and sends a focus-out event, or
// it sets a combo index and emits activated. The checks read the member straight from the
// workspace's shared data center. Side effects are observed through QSignalSpy on the fields'
// signals, the workspace undo stack, the saved flag and the scripted prompts. Expected messages
// are queued on CScriptedPrompts before the action that raises them, and VerifyAllAnswered
// confirms each queued answer was used.
const QString kDemo = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/demo-job.rbl");
constexpr int kBeam = 1;     // cast-in-place beam, X dots only, design thickness 25
constexpr int kProfile = 4;  // precast slab measured as a profile
constexpr int kOthers = 8;   // type code 8

// The demo job opened as File Open leaves it, with the fields showing one member.
struct St_Fixture {
    // The members are declared in the order they must be built, because the constructor hands the
    // workspace and prompts to the fields it creates last.
    CWorkspace workspace{DefaultSettings()};
    CScriptedPrompts prompts;
    // Held by pointer so the fields are created only in the constructor body, after the data file
    // is loaded and evaluated.
    std::unique_ptr<CMemberFields> fields;

    St_Fixture()
    {
        // The load result is not checked here; the tests rely on the demo job loading.
        const St_IoResult result = workspace.LoadDataFile(kDemo.toStdString());
        Q_UNUSED(result);
        CGJDataCenterRC& center = workspace.GetSharedDataCenter();
        // Registers the shared center as the open file's data and makes file 0 and member 0
        // current.
        workspace.DataCenterList.push_back(&center);
        workspace.bProjectOpen = true;
        workspace.nCurFile = 0;
        center.nCurGJ = 0;
        // Evaluation and code texts run before the fields exist, so the first ShowMember already
        // sees qualified counts and type texts. SetSaved(true) lets the tests detect that an edit
        // clears the saved flag.
        EvaluateDataCenter(center);
        SetCodeTexts(center);
        workspace.SetSaved(true);
        fields = std::make_unique<CMemberFields>(workspace, prompts);
    }
    CGJDataCenterRC& Center() { return workspace.GetSharedDataCenter(); }
    // Indexes the vector without a bounds check, so n must be below vecGJData.size().
    St_GJData& Member(int n) { return Center().vecGJData[static_cast<std::size_t>(n)]; }
    // Sets the center's current member as well as showing it, so both name the same index.
    void Show(int n)
    {
        Center().nCurGJ = n;
        fields->ShowMember(n);
    }
    // Controls are found by object name, which matches the member field each one edits; an unknown
    // name yields null.
    QLineEdit* Edit(const char* name) { return fields->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QComboBox* Combo(const char* name) { return fields->findChild<QComboBox*>(QString::fromLatin1(name)); }
};

// The user leaves a control (tabs away).
void Leave(QWidget* control)
{
    // The event is sent straight to the control, so the fields' focus-out handling runs without a
    // window or real focus.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
}

// setText alone triggers no store; the focus-out that follows is what a user tabbing away would
// produce.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    Leave(edit);
}

void Choose(QComboBox* combo, const QString& item)
{
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the signal
    // is emitted by hand.
    const int index = combo->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

int CountInWindow(const std::vector<St_PointData>& dots, int nLower, int nUpper)
{
    int n = 0;
    // Counts dots whose deviation lies in the inclusive window: with lower -5 and upper 10,
    // deviations -5, 3 and 11 give 2; an empty vector gives 0.
    for (const St_PointData& dot : dots)
        n += (dot.nDeviation >= nLower && dot.nDeviation <= nUpper) ? 1 : 0;
    return n;
}

}  // namespace

// Each slot builds its own fixture, so no test sees another's edits, undo steps or queued prompts.
class MemberFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAreDisabledUntilAMemberIsShown()
    {
        St_Fixture f;
        QVERIFY(!f.Edit("strGJName")->isEnabled());
        QVERIFY(!f.Edit("nDesignThicknessX")->isEnabled());
        // Nothing shown: leaving a field stores nothing.
        Type(f.Edit("strGJName"), QStringLiteral("typed before showing"));
        // No undo step confirms that the disabled state also blocks storing.
        QCOMPARE(f.workspace.UndoStack().count(), 0);

        f.Show(0);
        QCOMPARE(f.Edit("strGJName")->text(), QString::fromStdString(DisplayText(f.Member(0).strGJName)));
        // 24 is the demo job's qualified X count for member 0, shown in a field the user cannot
        // edit.
        QCOMPARE(f.Edit("nQualifiedDotsX")->text(), QStringLiteral("24"));
        QVERIFY(f.Edit("strGJName")->isEnabled());
        QVERIFY(f.Edit("nDesignThicknessX")->isEnabled());
        // Evaluation results and the detect type are shown but locked, while the member type stays
        // editable.
        QVERIFY(!f.Edit("nQualifiedDotsX")->isEnabled());
        QVERIFY(!f.Edit("strNCY")->isEnabled());
        QVERIFY(!f.Combo("strDetectType")->isEnabled());
        QVERIFY(f.Combo("strGJType")->isEnabled());
    }

    void designControlsFollowTheSurveyedDirections()
    {
        St_Fixture f;
        // With no X dots and three Y dots, only the Y design fields may be enabled.
        f.Member(kBeam).stResultX.nRecordDots = 0;
        f.Member(kBeam).stResultY.nRecordDots = 3;
        f.Show(kBeam);
        for (const char* name : {"nDesignSpaceX", "nDesignThicknessX", "nDesignDiameterX"})
            QVERIFY2(!f.Edit(name)->isEnabled(), name);
        for (const char* name : {"nDesignSpaceY", "nDesignThicknessY", "nDesignDiameterY"})
            QVERIFY2(f.Edit(name)->isEnabled(), name);

        // The next member enables them again, and the beam's real file has no Y dots.
        f.Member(kBeam).stResultY.nRecordDots = 0;
        // Showing member 0 must re-enable the X fields, so a disabled state is not carried from
        // one member to the next.
        f.Show(0);
        QVERIFY(f.Edit("nDesignThicknessX")->isEnabled());
        f.Show(kBeam);
        QVERIFY(!f.Edit("nDesignThicknessY")->isEnabled());
    }

    void codeTablesBothWays()
    {
        // C followed by digits maps to that number; any other text gives code 0.
        QCOMPARE(StrengthCode(QStringLiteral("C45")), 45);
        QCOMPARE(StrengthCode(QStringLiteral("grade")), 0);

        St_Fixture f;
        QCOMPARE(f.Combo("strPathDevice")->itemText(0), QStringLiteral("unused"));
        // 20 strength grades and 10 member types are listed before any member is shown.
        QCOMPARE(f.Combo("strStrength")->count(), 20);
        QCOMPARE(f.Combo("strGJType")->count(), 10);
        // The profile member's stored codes appear as their texts in each combo.
        f.Show(kProfile);
        QCOMPARE(f.Combo("strDetectType")->currentText(), QStringLiteral("profile"));
        QCOMPARE(f.Combo("strStrength")->currentText(), QStringLiteral("C35"));
        QCOMPARE(f.Combo("strPathDevice")->currentText(), QStringLiteral("used"));
    }

    void typeChangeReevaluatesAtOnce_data()
    {
        QTest::addColumn<QString>("strItem");
        QTest::addColumn<int>("nCode");
        // Each row names a listed type and the code it must store; the slab's narrower deviation
        // window makes the qualified count drop.
        QTest::newRow("precast slab, narrower window") << "precast slab" << 4;
        QTest::newRow("cast-in-place wall") << "cast-in-place wall" << 3;
        QTest::newRow("Others") << "Others" << 8;
    }
    void typeChangeReevaluatesAtOnce()
    {
        QFETCH(QString, strItem);
        QFETCH(int, nCode);
        St_Fixture f;
        f.Show(kBeam);
        // The spies start after Show, so they count only what the type change triggers.
        QSignalSpy graph(f.fields.get(), &CMemberFields::refreshGraph);
        QSignalSpy grid(f.fields.get(), &CMemberFields::fillGrid);
        // Copied so the qualified count before the change can be compared after re-evaluation.
        const St_GJData before = f.Member(kBeam);

        Choose(f.Combo("strGJType"), strItem);

        const St_GJData& member = f.Member(kBeam);
        QCOMPARE(member.nGJType, nCode);
        QCOMPARE(QString::fromStdString(DisplayText(member.strGJType)), strItem);
        const St_OptionInfo& options = f.Center().stOptionInfo;
        // The expected count comes from the member's own X dots and the window for its new type,
        // so the test fixes no deviation bounds of its own.
        const int nExpected = CountInWindow(member.vecXPoints, GetLowerDeviation(member, options),
                                            GetUpperDeviation(member, options));
        QCOMPARE(member.stResultX.nQualifiedDots, nExpected);
        // Re-evaluation also rebuilds the first merged line from the X dots.
        QCOMPARE(member.vecMergedLines.at(0).vecPoints, member.vecXPoints);
        if (nCode == 4)
            QVERIFY(nExpected < before.stResultX.nQualifiedDots);  // the fixture really moves the count
        QCOMPARE(f.Edit("nQualifiedDotsX")->text(), QString::number(nExpected));
        // One choice yields one graph refresh with first argument 0, one grid fill and one undo
        // step, and the job becomes unsaved.
        QCOMPARE(graph.count(), 1);
        QCOMPARE(graph.at(0).at(0).toInt(), 0);
        QCOMPARE(grid.count(), 1);
        QCOMPARE(f.workspace.UndoStack().count(), 1);
        QVERIFY(!f.workspace.bSaved);
    }

    void typesWithoutCodeKeepTheStoredType_data()
    {
        QTest::addColumn<QString>("strTyped");
        // QComboBox::findText matches exactly and case-sensitively by default, so only the first
        // row is chosen from the list; the others are typed as edit text.
        QTest::newRow("precast truss") << "precast truss";
        QTest::newRow("unknown text") << "bridge deck";
        QTest::newRow("wrong case") << "Cast-in-place slab";
    }
    void typesWithoutCodeKeepTheStoredType()
    {
        QFETCH(QString, strTyped);
        St_Fixture f;
        f.Show(kBeam);
        QSignalSpy status(f.fields.get(), &CMemberFields::statusMessage);
        const St_GJData before = f.Member(kBeam);
        QComboBox* type = f.Combo("strGJType");
        if (type->findText(strTyped) >= 0)
            Choose(type, strTyped);
        else {
            type->setEditText(strTyped);
            Leave(type);
        }
        // A type without a code changes nothing: the member is unchanged, the combo returns to the
        // stored type, one status message is sent, no undo step is added and the job stays saved.
        QVERIFY(f.Member(kBeam) == before);
        QCOMPARE(type->currentText(), QStringLiteral("cast-in-place beam"));
        QCOMPARE(status.count(), 1);
        QCOMPARE(f.workspace.UndoStack().count(), 0);
        QVERIFY(f.workspace.bSaved);
    }

    void othersShownLowerCaseKeepsCode8()
    {
        St_Fixture f;
        // Member 8 stores its type as lower-case others, which differs from the listed Others only
        // in case.
        f.Show(kOthers);
        QCOMPARE(f.Combo("strGJType")->currentText(), QStringLiteral("others"));
        const St_GJData before = f.Member(kOthers);
        // Both the focus-out path and an explicit StoreMemberFields call are checked, and neither
        // may change the member or add an undo step.
        Leave(f.Combo("strGJType"));
        QVERIFY(f.Member(kOthers) == before);  // completion must not turn it into "Others"
        f.fields->StoreMemberFields();
        QVERIFY(f.Member(kOthers) == before);
        QCOMPARE(f.Member(kOthers).nGJType, 8);
        QCOMPARE(f.workspace.UndoStack().count(), 0);
    }

    void designThicknessReevaluatesDiameterAndSpacingDoNot()
    {
        St_Fixture f;
        f.Show(kBeam);
        // Diameter and spacing are stored without re-evaluation, so deviations read after them
        // serve as the baseline.
        Type(f.Edit("nDesignDiameterX"), QStringLiteral("16"));
        Type(f.Edit("nDesignSpaceX"), QStringLiteral("150"));
        St_GJData& member = f.Member(kBeam);
        QCOMPARE(member.stResultX.nDesignDiameter, 16);
        QCOMPARE(member.stResultX.nDesignSpace, 150);
        // A deviation is the dot's thickness minus the design thickness. Raising the design from
        // 25 to 35 lowers each deviation by 10: 28 - 25 = 3 becomes 28 - 35 = -7.
        const std::int16_t nDeviationBefore = member.vecLines[0].vecPoints[0].nDeviation;

        // The plus sign is accepted, and the field is redrawn as plain 35.
        Type(f.Edit("nDesignThicknessX"), QStringLiteral("+35"));
        QCOMPARE(member.stResultX.nDesignThickness, 35);
        QCOMPARE(member.vecLines[0].vecPoints[0].nDeviation, nDeviationBefore - 10);
        QCOMPARE(member.vecXPoints[0].nDeviation, nDeviationBefore - 10);
        const St_OptionInfo& options = f.Center().stOptionInfo;
        QCOMPARE(member.stResultX.nQualifiedDots,
                 CountInWindow(member.vecXPoints, GetLowerDeviation(member, options), GetUpperDeviation(member, options)));
        QCOMPARE(f.Edit("nDesignThicknessX")->text(), QStringLiteral("35"));
        // Three fields were left changed, giving three undo steps.
        QCOMPARE(f.workspace.UndoStack().count(), 3);
    }

    void numericFieldsConvertWhatIsTyped_data()
    {
        QTest::addColumn<QString>("strTyped");
        QTest::addColumn<int>("nStored");
        // Traced rows: a leading minus is kept, digits stop at the first letter, a text without
        // leading digits gives 0, and 99999 is clamped to 32767, the largest signed 16-bit value.
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("digits then text") << "12ab" << 12;
        QTest::newRow("text") << "floor" << 0;
        QTest::newRow("beyond 16 bits") << "99999" << 32767;
    }
    void numericFieldsConvertWhatIsTyped()
    {
        QFETCH(QString, strTyped);
        QFETCH(int, nStored);
        St_Fixture f;
        f.Show(0);
        Type(f.Edit("nFloor"), strTyped);
        QCOMPARE(f.Member(0).nFloor, nStored);
        // The field is rewritten with the stored value, so the user sees what was kept.
        QCOMPARE(f.Edit("nFloor")->text(), QString::number(nStored));
    }

    void dateText_data()
    {
        QTest::addColumn<QString>("strText");
        QTest::addColumn<bool>("bValid");
        // A valid text has 17 characters: a two-digit year, month and day joined by dashes, a
        // blank, then hh:mm:ss. Each other row breaks one of these.
        QTest::newRow("valid") << "24-05-07 09:30:00" << true;
        QTest::newRow("15 characters") << "24-5-7 09:30:00" << false;
        QTest::newRow("letter") << "24-05-0a 09:30:00" << false;
        QTest::newRow("slashes") << "24/05/07 09:30:00" << false;
        QTest::newRow("T instead of blank") << "24-05-07T09:30:00" << false;
        QTest::newRow("empty") << "" << false;
    }
    void dateText()
    {
        QFETCH(QString, strText);
        QFETCH(bool, bValid);
        St_Fixture f;
        f.Show(0);
        // An invalid date must raise one OK message with the incorrect timing text, so the answer
        // is queued before typing.
        if (!bValid)
            f.prompts.AnswerMessage(EPromptAnswer::Ok, IncorrectTimingText());
        Type(f.Edit("strPourDate"), strText);

        const St_GJData& member = f.Member(0);
        QCOMPARE(QString::fromStdString(member.strPourDate), strText);  // stored in any case
        // A valid text splits into its six numbers followed by two zeros; an invalid one leaves
        // the default TimeValues.
        const TimeValues expected = bValid ? TimeValues{24, 5, 7, 9, 30, 0, 0, 0} : TimeValues{};
        QCOMPARE(member.nPourTime, expected);
        QVERIFY(f.prompts.VerifyAllAnswered());
        // The message uses the application title as its caption.
        QCOMPARE(f.prompts.Messages().size(), bValid ? 0u : 1u);
        if (!bValid)
            QCOMPARE(f.prompts.Messages().at(0).strCaption, kAppTitle);
    }

    void memberNumberIsUpperCaseBase36()
    {
        St_Fixture f;
        f.Show(0);
        QSignalSpy text(f.fields.get(), &CMemberFields::memberTextChanged);
        // Lower-case letters are stored and shown upper-cased, and the member text change is
        // signalled once.
        Type(f.Edit("strGJNum"), QStringLiteral("a1b2"));
        QCOMPARE(f.Member(0).strGJNum, std::string("A1B2"));
        QCOMPARE(f.Edit("strGJNum")->text(), QStringLiteral("A1B2"));
        QCOMPARE(text.count(), 1);

        // A dash, seven characters and a non-ASCII character each raise the invalid number
        // message, leaving both member and field at A1B2.
        for (const QString& bad : {QStringLiteral("AB-12"), QStringLiteral("1234567"), QStringLiteral("楼1")}) {
            f.prompts.AnswerMessage(EPromptAnswer::Ok, InvalidMemberNumberText());
            Type(f.Edit("strGJNum"), bad);
            QCOMPARE(f.Member(0).strGJNum, std::string("A1B2"));
            QCOMPARE(f.Edit("strGJNum")->text(), QStringLiteral("A1B2"));
        }
        QVERIFY(f.prompts.VerifyAllAnswered());
        // Only the accepted edit added an undo step.
        QCOMPARE(f.workspace.UndoStack().count(), 1);
    }

    void nameChangeRenamesTheItem()
    {
        St_Fixture f;
        f.Show(0);
        QSignalSpy text(f.fields.get(), &CMemberFields::memberTextChanged);
        QSignalSpy graph(f.fields.get(), &CMemberFields::refreshGraph);
        Leave(f.Edit("strGJName"));  // left unchanged: nothing happens
        QCOMPARE(text.count(), 0);
        // A real rename signals the new member text and refreshes the graph once.
        Type(f.Edit("strGJName"), QStringLiteral("二层楼板"));
        QCOMPARE(text.count(), 1);
        QCOMPARE(graph.count(), 1);
        QCOMPARE(DisplayText(f.Member(0).strGJName), std::string("二层楼板"));
    }

    void unnamedMemberShowsItsNumberWithoutTakingIt()
    {
        St_Fixture f;
        // 26 NUL bytes fill the name field, leaving the member without a name.
        f.Member(0).strGJName.assign(26, '\0');
        f.Show(0);
        // The field shows 000001 in place of the name, and neither leaving nor storing may write
        // that shown text into the member.
        QCOMPARE(f.Edit("strGJName")->text(), QStringLiteral("000001"));
        Leave(f.Edit("strGJName"));
        f.fields->StoreMemberFields();
        QCOMPARE(f.Member(0).strGJName, std::string(26, '\0'));
        QCOMPARE(f.workspace.UndoStack().count(), 0);
    }

    void textsAreStoredInGb18030AtTheFieldWidth()
    {
        // Short texts are padded with NUL bytes: B2 plus 14 NULs is 16 bytes.
        QCOMPARE(FixedWidthText(QStringLiteral("B2"), 16), std::string("B2") + std::string(14, '\0'));
        // "A" and 13 two-byte characters are 27 bytes: the last character does not fit whole.
        const std::string cut = FixedWidthText(QStringLiteral("A一二三四五六七八九十一二三"), 26);
        QCOMPARE(cut.size(), std::size_t(26));
        QCOMPARE(DisplayText(cut), std::string("A一二三四五六七八九十一二"));
        QCOMPARE(cut[25], '\0');
        // The first three bytes are A followed by the GB18030 bytes of the first character.
        QCOMPARE(cut.substr(0, 3), std::string("A") + Utf8ToGb18030("一"));
    }

    void storeMemberFieldsWritesWhatWasTyped()
    {
        St_Fixture f;
        f.Show(0);
        QSignalSpy text(f.fields.get(), &CMemberFields::memberTextChanged);
        // Typed, but the fields were never left: saving or leaving the member stores them.
        f.Edit("strGJName")->setText(QStringLiteral("四层楼板"));
        f.Edit("strGJNum")->setText(QStringLiteral("zz9"));
        f.Edit("strBuildingNum")->setText(QStringLiteral("B2"));
        f.Edit("strUnitNum")->setText(QStringLiteral("U3"));
        f.Edit("strPosition")->setText(QStringLiteral("轴线 A-B"));
        f.Edit("nFloor")->setText(QStringLiteral("-2"));
        f.Edit("strTestDate")->setText(QStringLiteral("25-01-02 03:04:05"));
        f.Combo("strStrength")->setEditText(QStringLiteral("C45"));
        f.Combo("strPathDevice")->setEditText(QStringLiteral("unused"));
        // The combos are given edit text rather than a choice, so storing converts the texts
        // itself: C45 to 45, unused to 0 and precast wall to 7.
        f.Combo("strGJType")->setEditText(QStringLiteral("precast wall"));
        f.Edit("nDesignThicknessY")->setText(QStringLiteral("30"));
        f.Edit("nDesignDiameterX")->setText(QStringLiteral("14"));

        // One call stores every edited field at once.
        f.fields->StoreMemberFields();

        const St_GJData& m = f.Member(0);
        // Texts compare in their fixed-width GB18030 form, and the member number is stored
        // upper-cased.
        QCOMPARE(m.strGJName, FixedWidthText(QStringLiteral("四层楼板"), 26));
        QCOMPARE(m.strGJNum, std::string("ZZ9"));
        QCOMPARE(m.strBuildingNum, FixedWidthText(QStringLiteral("B2"), 16));
        QCOMPARE(m.strUnitNum, FixedWidthText(QStringLiteral("U3"), 16));
        QCOMPARE(DisplayText(m.strPosition), std::string("轴线 A-B"));
        QCOMPARE(m.nFloor, -2);
        QCOMPARE(m.nTestTime, (TimeValues{25, 1, 2, 3, 4, 5, 0, 0}));
        QCOMPARE(m.nStrength, 45);
        QCOMPARE(m.nPathDevice, 0);
        QCOMPARE(m.nGJType, 7);
        QCOMPARE(m.stResultY.nDesignThickness, 30);
        QCOMPARE(m.stResultX.nDesignDiameter, 14);
        QCOMPARE(m.vecLines[1].vecPoints[0].nDeviation, m.vecLines[1].vecPoints[0].nThickness - 30);
        QCOMPARE(f.workspace.UndoStack().count(), 1);  // one step
        // The whole store sends a single text change signal.
        QCOMPARE(text.count(), 1);
        QVERIFY(!f.workspace.bSaved);
    }

    void undoRestoresTheMemberExactly()
    {
        St_Fixture f;
        f.Show(kBeam);
        // Two undoable edits of the same member: a thickness entry and a type choice.
        const St_GJData before = f.Member(kBeam);
        Type(f.Edit("nDesignThicknessX"), QStringLiteral("40"));
        Choose(f.Combo("strGJType"), QStringLiteral("precast slab"));
        const St_GJData after = f.Member(kBeam);
        QVERIFY(!(after == before));

        // The workspace signals dataRestored once for each undo.
        QSignalSpy restored(&f.workspace, &CWorkspace::dataRestored);
        f.workspace.UndoStack().undo();
        f.workspace.UndoStack().undo();
        QVERIFY(f.Member(kBeam) == before);
        QCOMPARE(restored.count(), 2);
        // Redoing both steps brings back the edited member exactly.
        f.workspace.UndoStack().redo();
        f.workspace.UndoStack().redo();
        QVERIFY(f.Member(kBeam) == after);
    }

    void applyStoresAndEvaluates()
    {
        St_Fixture f;
        f.Show(kProfile);
        QSignalSpy graph(f.fields.get(), &CMemberFields::refreshGraph);
        // The text is set but never left, so only OnApply stores it.
        f.Edit("nDesignThicknessX")->setText(QStringLiteral("10"));
        f.fields->OnApply();
        const St_GJData& m = f.Member(kProfile);
        QCOMPARE(m.nDetectType, 1);  // "profile" keeps its code
        QCOMPARE(m.stResultX.nDesignThickness, 10);
        // A design thickness of 10 gives each X dot a deviation of its thickness minus 10.
        QCOMPARE(m.vecXPoints[0].nDeviation, m.vecXPoints[0].nThickness - 10);
        QCOMPARE(graph.count(), 1);
        QCOMPARE(f.workspace.UndoStack().count(), 1);

        // With the project closed, Apply only shows the open project message under the application
        // title, and the graph count stays at 1.
        f.workspace.bProjectOpen = false;
        f.prompts.AnswerMessage(EPromptAnswer::Ok, OpenProjectFileText());
        f.fields->OnApply();
        QVERIFY(f.prompts.VerifyAllAnswered());
        QCOMPARE(f.prompts.Messages().back().strCaption, kAppTitle);
        QCOMPARE(graph.count(), 1);
    }

    void noMemberMeansNothingStored()
    {
        St_Fixture f;
        f.Show(0);
        // The vector is emptied after Show, so the current index points past its end.
        f.Center().vecGJData.clear();
        Type(f.Edit("strGJName"), QStringLiteral("gone"));
        f.fields->StoreMemberFields();
        f.fields->OnApply();
        // Neither storing nor applying touches a member that no longer exists.
        QCOMPARE(f.workspace.UndoStack().count(), 0);
        // Showing index 0 of an empty list disables and clears the fields.
        f.fields->ShowMember(0);
        QVERIFY(!f.Edit("strGJName")->isEnabled());
        QVERIFY(f.Edit("strGJName")->text().isEmpty());
    }

    void scrollsWhenTallerThanThePane()
    {
        St_Fixture f;
        f.Show(0);
        // At 200 pixels high the fields do not fit, so the scroll area gets a vertical range.
        f.fields->resize(260, 200);
        f.fields->show();
        // The widget must be shown and exposed before its layout has real sizes.
        QVERIFY(QTest::qWaitForWindowExposed(f.fields.get()));
        QVERIFY(f.fields->ScrollArea()->verticalScrollBar()->maximum() > 0);
        f.fields->resize(260, 3000);
        // Events are processed so that the resize reaches the layout before the range is read.
        QCoreApplication::processEvents();
        QCOMPARE(f.fields->ScrollArea()->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(MemberFieldsTest)
#include "MemberFieldsTest.moc"
