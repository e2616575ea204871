#pragma once

#include "common/IoResult.h"
#include "reports/OoxmlPackage.h"
#include "reports/WordTables.h"
#include "reports/WordStory.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace ferrolens {

class CWordSelection;

// A report document made from a .docx template: the main text (word/document.xml, or
// whatever part the package names) is edited in memory; every other part, and everything in
// the main part that the cursor does not touch, is written back as it was on SaveAs.
class CWordDocument {
public:
    CWordDocument();
    ~CWordDocument();
    CWordDocument(const CWordDocument&) = delete;
    CWordDocument& operator=(const CWordDocument&) = delete;

    // A missing or damaged template is a failure that names it.
    St_IoResult OpenFile(const std::filesystem::path& path);
    St_IoResult OpenBytes(std::string bytes, std::string strName);

    St_IoResult SaveAs(const std::filesystem::path& path);
    St_IoResult SaveBytes(std::string& bytes);

    // The cursor; before a template was opened it raises COfficeError.
    CWordSelection& Selection();

    CWordTables Tables() { return CWordTables(*this); }

    // Pages.Count: the pages the main text falls on (see CWordStory).
    int PageCount() { return Story().PageCount(); }

    pugi::xml_node Body() const;
    // The main text as the cursor walks it, rebuilt after each change but typing.
    const CWordStory& Story();
    void MarkChanged() { m_bStoryStale = true; }
    // Typing changes one paragraph's length only, so the story is kept rather than rebuilt:
    // a report types thousands of texts into one document.
    void TextInserted(int nStop, int nOffset, int nLength)
    {
        if (!m_bStoryStale)
            m_story.TextInserted(nStop, nOffset, nLength);
    }

    // What Selection.Copy took: copies of blocks of the body (paragraphs and tables).
    pugi::xml_node Clipboard() const { return m_clipboard.first_child(); }
    pugi::xml_node ClearClipboard();

private:
    St_IoResult Load();
    void StoreMainPart();

    COoxmlPackage m_package;
    std::string m_strMainPart;
    pugi::xml_document m_xml;
    pugi::xml_document m_clipboard;
    CWordStory m_story;
    bool m_bStoryStale = true;
    std::unique_ptr<CWordSelection> m_selection;
};

}  // namespace ferrolens
