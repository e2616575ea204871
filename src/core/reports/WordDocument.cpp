/*
 * Holds one template package with its parsed main part, a clipboard document, a lazily rebuilt
 * story and the cursor. Both open calls go through Load, which resets the cursor and clipboard and
 * refuses a package without a main part, a body or a paragraph. The cursor exists only after a
 * successful Load. Saving first writes the edited XML back into the package, then lets the package
 * write all its parts.
 */
#include "reports/WordDocument.h"

#include "reports/OfficeError.h"
#include "reports/OoxmlRelations.h"
#include "reports/WordSelection.h"
#include "text/UiText.h"

namespace ferrolens {

CWordDocument::CWordDocument() = default;
CWordDocument::~CWordDocument() = default;

St_IoResult CWordDocument::OpenFile(const std::filesystem::path& path)
{
    St_IoResult result = m_package.OpenFile(path);
    // A package failure is returned as the package reported it, without parsing.
    return result.IsOk() ? Load() : result;
}

St_IoResult CWordDocument::OpenBytes(std::string bytes, std::string strName)
{
    St_IoResult result = m_package.OpenBytes(std::move(bytes), std::move(strName));
    return result.IsOk() ? Load() : result;
}

pugi::xml_node CWordDocument::ClearClipboard()
{
    m_clipboard.reset();
    return m_clipboard.append_child("blocks");
}

St_IoResult CWordDocument::Load()
{
    // Resetting before the checks means a failed load leaves no cursor or clipboard from an
    // earlier document; the stale flag makes Story rebuild from the new body.
    m_selection.reset();
    m_clipboard.reset();
    m_bStoryStale = true;
    m_strMainPart = MainPartName(m_package);
    if (m_strMainPart.empty())
        return St_IoResult::Failure(EIoStatus::ReadFailed, m_package.Name(),
                                    UiTextNoop("IoResult", "not a document: the package names no main part"));
    St_IoResult result = m_package.ReadXml(m_strMainPart, m_xml);
    if (!result.IsOk())
        return result;
    if (!Body())
        return St_IoResult::Failure(EIoStatus::ReadFailed, m_package.Name(),
                                    "not a document: " + m_strMainPart + " has no body");
    // Story() builds the story here, and the cursor needs at least one paragraph to stand in.
    if (Story().Count() == 0)
        return St_IoResult::Failure(EIoStatus::ReadFailed, m_package.Name(),
                                    "not a document: its body holds no paragraph");
    // The cursor is made only after every check passed.
    m_selection = std::make_unique<CWordSelection>(*this);
    return {};
}

pugi::xml_node CWordDocument::Body() const
{
    return m_xml.child("w:document").child("w:body");
}

const CWordStory& CWordDocument::Story()
{
    if (m_bStoryStale) {
        m_story.Build(Body());
        m_bStoryStale = false;
    }
    return m_story;
}

CWordSelection& CWordDocument::Selection()
{
    if (!m_selection)
        throw COfficeError("Application.Selection: no document is open");
    return *m_selection;
}

void CWordDocument::StoreMainPart()
{
    m_package.WriteXml(m_strMainPart, m_xml);
}

St_IoResult CWordDocument::SaveAs(const std::filesystem::path& path)
{
    // Without this step, the edits held in m_xml would not reach the saved package.
    StoreMainPart();
    return m_package.SaveFile(path);
}

St_IoResult CWordDocument::SaveBytes(std::string& bytes)
{
    StoreMainPart();
    return m_package.SaveBytes(bytes);
}

}  // namespace ferrolens
