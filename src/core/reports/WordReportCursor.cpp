/*
 * Maps each cursor move onto one call of the selection's Move methods, counted in lines or
 * characters. kMove is passed so the selection moves rather than extends. The text overloads move
 * first and type after.
 */
#include "reports/WordReportCursor.h"

#include "reports/OfficeBridge.h"
#include "reports/WordApplication.h"
#include "reports/WordSelection.h"

namespace ferrolens {

namespace {

constexpr int kCharacter = static_cast<int>(EWordUnit::Character);
constexpr int kLine = static_cast<int>(EWordUnit::Line);
constexpr int kMove = 0;

}  // namespace

CWordReportCursor CWordReportCursor::Start(COfficeBridge& office)
{
    CWordApplication& word = office.WordApplication();
    word.Zoom().SetPercentage(100);
    // The cursor keeps a reference to the selection stored in the bridge, so it can be used only
    // while the bridge lives and holds that selection.
    office.SetWordSelection(word.Selection());
    return CWordReportCursor(office.WordSelection());
}

void CWordReportCursor::Down(int nLines) { m_selection.MoveDown(kLine, nLines, kMove); }

void CWordReportCursor::Down(int nLines, std::string_view strText)
{
    Down(nLines);
    Type(strText);
}

void CWordReportCursor::Up(int nLines) { m_selection.MoveUp(kLine, nLines, kMove); }

void CWordReportCursor::Right(int nCharacters) { m_selection.MoveRight(kCharacter, nCharacters, kMove); }

void CWordReportCursor::Right(int nCharacters, std::string_view strText)
{
    Right(nCharacters);
    Type(strText);
}

void CWordReportCursor::Left(int nCharacters) { m_selection.MoveLeft(kCharacter, nCharacters, kMove); }

void CWordReportCursor::Type(std::string_view strText) { m_selection.TypeText(strText); }

void CWordReportCursor::Paragraph() { m_selection.TypeParagraph(); }

}  // namespace ferrolens
