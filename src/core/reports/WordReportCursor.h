#pragma once

#include <string_view>

namespace ferrolens {

class COfficeBridge;
class CWordSelection;

// The cursor moves the Word report builders are written in: down and up by lines, right and
// left by characters, none of them extending, each optionally followed by a text typed there.
class CWordReportCursor {
public:
    explicit CWordReportCursor(CWordSelection& selection) : m_selection(selection) {}

    // How every Word builder starts: the view at 100 %, the application's selection taken as
    // the bridge's selection reference.
    static CWordReportCursor Start(COfficeBridge& office);

    void Down(int nLines);
    void Down(int nLines, std::string_view strText);
    void Up(int nLines);
    void Right(int nCharacters);
    void Right(int nCharacters, std::string_view strText);
    void Left(int nCharacters);
    void Type(std::string_view strText);
    void Paragraph();

    CWordSelection& Selection() const { return m_selection; }

private:
    CWordSelection& m_selection;
};

}  // namespace ferrolens
