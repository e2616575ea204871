/*
 * Counts and edits a paragraph's characters in the offsets the cursor uses. Each UTF-8 character
 * of a w:t counts one, each tab, break, symbol or drawing element one, and runs inside hyperlinks,
 * fields, insertions and similar containers count toward the paragraph. Edits split runs at an
 * offset by copying a run and trimming both copies. They then insert a new run, move a paragraph's
 * head into a new paragraph before it, or apply a font to the runs lying wholly in a range. A new
 * run takes the properties of its neighbouring run, or of the paragraph mark when the paragraph
 * holds no characters, before the font is applied.
 */
#include "reports/WordParagraphText.h"

#include "reports/WordFont.h"

#include <algorithm>
#include <array>
#include <string>

namespace ferrolens {

namespace {

// Run contents that stand for one character each.
constexpr std::array<std::string_view, 10> kOneCharacter = {
    "w:tab", "w:br", "w:cr", "w:sym", "w:noBreakHyphen", "w:softHyphen", "w:drawing", "w:pict", "w:object", "w:ptab"};

// Elements between a paragraph and its runs whose characters belong to the paragraph.
constexpr std::array<std::string_view, 5> kRunContainers = {"w:hyperlink", "w:smartTag", "w:fldSimple", "w:ins",
                                                            "w:customXml"};

bool IsOneOf(std::string_view strName, const auto& names)
{
    for (std::string_view strCandidate : names) {
        if (strCandidate == strName)
            return true;
    }
    return false;
}

bool IsContinuationByte(char c)
{
    // Continuation bytes have the form 10xxxxxx; counting only the other bytes counts code points,
    // so the two bytes of "é" count as one.
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

int Utf8Length(std::string_view strText)
{
    int nCount = 0;
    for (char c : strText)
        nCount += IsContinuationByte(c) ? 0 : 1;
    return nCount;
}

// Byte position of character nIndex (the size when nIndex is the length).
std::size_t Utf8Position(std::string_view strText, int nIndex)
{
    // For "aéb" (bytes a, é, é, b), index 2 gives byte 3 and index 3 gives the size, 4.
    int nSeen = 0;
    for (std::size_t nByte = 0; nByte < strText.size(); ++nByte) {
        if (IsContinuationByte(strText[nByte]))
            continue;
        if (nSeen == nIndex)
            return nByte;
        ++nSeen;
    }
    return strText.size();
}

bool IsRunOrContainer(pugi::xml_node node)
{
    return std::string_view(node.name()) == "w:r" || IsOneOf(node.name(), kRunContainers);
}

// Keeps only the characters [nFrom, nTo) of a run or run container; what holds no
// characters (properties, field marks) stays.
void Trim(pugi::xml_node node, int nFrom, int nTo)
{
    if (std::string_view(node.name()) == "w:t") {
        const std::string strText = node.text().get();
        const std::size_t nBegin = Utf8Position(strText, nFrom);
        const std::size_t nEnd = Utf8Position(strText, nTo);
        node.text().set(strText.substr(nBegin, nEnd - nBegin).c_str());
        return;
    }
    int nAt = 0;
    // next is read before a possible removal. Children wholly outside the range go, straddling
    // ones are trimmed with bounds local to them, and zero-length ones (properties, field marks)
    // stay: for "abc" then "de", range [2,4) leaves "c" and "d".
    for (pugi::xml_node child = node.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        const int nLength = CharCount(child);
        if (nLength > 0) {
            if (nAt + nLength <= nFrom || nAt >= nTo)
                node.remove_child(child);
            else if (nAt < nFrom || nAt + nLength > nTo)
                Trim(child, std::max(nFrom - nAt, 0), std::min(nTo - nAt, nLength));
        }
        nAt += nLength;
        child = next;
    }
}

// The run whose characters reach nOffset, preferring the one that ends there; with nLocal
// the offset inside it. Nothing when no run has characters up to the offset.
pugi::xml_node RunAt(pugi::xml_node node, int nOffset, int& nLocal)
{
    int nAt = 0;
    for (pugi::xml_node child : node.children()) {
        if (!IsRunOrContainer(child))
            continue;
        const int nLength = CharCount(child);
        // The >= lets a run that ends exactly at the offset win over the next one: with runs "ab"
        // and "cd", offset 2 gives the first run with nLocal 2, and offset 0 gives the first run
        // with nLocal 0.
        if (nLength > 0 && nAt + nLength >= nOffset) {
            if (std::string_view(child.name()) == "w:r") {
                nLocal = nOffset - nAt;
                return child;
            }
            return RunAt(child, nOffset - nAt, nLocal);
        }
        nAt += nLength;
    }
    return {};
}

// Cuts a run in two at nLocal; the first part stays in the node.
void SplitRun(pugi::xml_node run, int nLocal)
{
    const int nLength = CharCount(run);
    // An offset at either end of the run needs no cut.
    if (nLocal <= 0 || nLocal >= nLength)
        return;
    // The copy carries the run's properties, so both halves keep the formatting.
    pugi::xml_node rest = run.parent().insert_copy_after(run, run);
    Trim(run, 0, nLocal);
    Trim(rest, nLocal, nLength);
}

// Calls use(run) for each run with characters that lies wholly in [nFrom, nTo).
void ForEachRunIn(pugi::xml_node node, int nFrom, int nTo, int& nAt, const auto& use)
{
    for (pugi::xml_node child : node.children()) {
        const int nLength = CharCount(child);
        if (std::string_view(child.name()) == "w:r") {
            // Runs only partly inside the range are skipped; callers split at both ends first.
            if (nLength > 0 && nAt >= nFrom && nAt + nLength <= nTo)
                use(child);
            nAt += nLength;
        } else if (IsOneOf(child.name(), kRunContainers)) {
            ForEachRunIn(child, nFrom, nTo, nAt, use);
        } else {
            nAt += nLength;
        }
    }
}

// Paragraph-mark properties that describe changes of the mark, not the look of text.
void DropMarkRevisions(pugi::xml_node runProperties)
{
    for (const char* strName : {"w:ins", "w:del", "w:moveFrom", "w:moveTo"})
        runProperties.remove_child(strName);
}

}  // namespace

int TextLength(std::string_view strText)
{
    return Utf8Length(strText);
}

int CharCount(pugi::xml_node node)
{
    const std::string_view strName = node.name();
    if (strName == "w:t")
        return Utf8Length(node.text().get());
    if (IsOneOf(strName, kOneCharacter))
        return 1;
    if (strName != "w:p" && strName != "w:r" && !IsOneOf(strName, kRunContainers))
        return 0;
    int nCount = 0;
    for (pugi::xml_node child : node.children())
        nCount += CharCount(child);
    return nCount;
}

std::vector<int> PageBreakOffsets(pugi::xml_node paragraph)
{
    std::vector<int> vecOffsets;
    int nAt = 0;
    // Walks runs in order, counting what lies before each page break.
    auto Walk = [&](auto& self, pugi::xml_node node) -> void {
        for (pugi::xml_node child : node.children()) {
            if (std::string_view(child.name()) == "w:br" && std::string_view(child.attribute("w:type").value()) == "page")
                vecOffsets.push_back(nAt + 1);
            if (std::string_view(child.name()) == "w:r" || IsOneOf(child.name(), kRunContainers))
                self(self, child);
            else
                nAt += CharCount(child);
        }
    };
    Walk(Walk, paragraph);
    return vecOffsets;
}

pugi::xml_node InsertRun(pugi::xml_node paragraph, int nOffset, const St_WordFont& font)
{
    int nLocal = 0;
    pugi::xml_node before = RunAt(paragraph, nOffset, nLocal);
    pugi::xml_node run;
    pugi::xml_node properties;
    if (before) {
        // nLocal is 0 only for a run starting at the offset with nothing ending there; otherwise
        // the run is cut, and the new run goes after the head, which ends at the offset. With runs
        // "ab" and "cd", offset 3 cuts "cd" into "c"|"d" and inserts after "c".
        if (nLocal == 0) {
            run = before.parent().insert_child_before("w:r", before);
        } else {
            SplitRun(before, nLocal);
            run = before.parent().insert_child_after("w:r", before);
        }
        // After the split, before is the head and still holds its own properties, so the typed
        // text looks like the text just before it.
        if (pugi::xml_node source = before.child("w:rPr"))
            properties = run.append_copy(source);
    } else {
        // A paragraph without characters: the run goes after the last element that carries none.
        pugi::xml_node last;
        // The run goes after the leading elements with no characters (properties, bookmarks) and
        // before the first run or container.
        for (pugi::xml_node child : paragraph.children()) {
            if (IsRunOrContainer(child))
                break;
            last = child;
        }
        run = last ? paragraph.insert_child_after("w:r", last) : paragraph.prepend_child("w:r");
        // The mark's revision records are dropped from the copy, so only its look passes to the
        // typed text.
        if (pugi::xml_node source = paragraph.child("w:pPr").child("w:rPr")) {
            properties = run.append_copy(source);
            DropMarkRevisions(properties);
        }
    }
    // A properties element is created only when the font has something to write.
    if (!properties && (font.fSize || !font.strName.empty()))
        properties = run.append_child("w:rPr");
    if (properties)
        ApplyFont(properties, font);
    return run;
}

void InsertText(pugi::xml_node paragraph, int nOffset, std::string_view strText, const St_WordFont& font)
{
    pugi::xml_node text = InsertRun(paragraph, nOffset, font).append_child("w:t");
    // xml:space="preserve" keeps leading and trailing blanks of the typed text.
    text.append_attribute("xml:space") = "preserve";
    text.text().set(std::string(strText).c_str());
}

pugi::xml_node SplitParagraph(pugi::xml_node paragraph, int nOffset)
{
    // The head goes into a new paragraph before this one, so the original node, and any reference
    // to it, stays on the tail.
    pugi::xml_node first = paragraph.parent().insert_child_before("w:p", paragraph);
    if (pugi::xml_node properties = paragraph.child("w:pPr")) {
        // The section break is removed from the copy, so it stays only with the tail paragraph
        // that ends the section.
        first.append_copy(properties).remove_child("w:sectPr");
    }
    int nAt = 0;
    // The loop stops once nAt reaches the offset, so zero-length elements standing exactly at the
    // split point stay with the tail.
    for (pugi::xml_node child = paragraph.first_child(); child && nAt < nOffset;) {
        const pugi::xml_node next = child.next_sibling();
        if (std::string_view(child.name()) == "w:pPr") {
            child = next;
            continue;
        }
        const int nLength = CharCount(child);
        // Children wholly before the offset are moved; a straddling one is copied and both copies
        // trimmed, so offset 3 over runs "ab" and "cde" moves "ab" and leaves "c" in the head and
        // "de" in the tail.
        if (nAt + nLength <= nOffset) {
            first.append_move(child);
        } else {
            pugi::xml_node head = first.append_copy(child);
            Trim(head, 0, nOffset - nAt);
            Trim(child, nOffset - nAt, nLength);
        }
        nAt += nLength;
        child = next;
    }
    return first;
}

void ApplyFontToText(pugi::xml_node paragraph, int nFrom, int nTo, bool bMark, const St_WordFont& font)
{
    // Cutting at both ends first lets the range be covered by whole runs; at nFrom, RunAt prefers
    // a run ending there, so no needless cut is made.
    for (int nOffset : {nFrom, nTo}) {
        int nLocal = 0;
        if (pugi::xml_node run = RunAt(paragraph, nOffset, nLocal))
            SplitRun(run, nLocal);
    }
    int nAt = 0;
    ForEachRunIn(paragraph, nFrom, nTo, nAt, [&](pugi::xml_node run) {
        pugi::xml_node properties = run.child("w:rPr");
        // w:rPr must be a run's first child, hence the prepend.
        ApplyFont(properties ? properties : run.prepend_child("w:rPr"), font);
    });
    if (!bMark)
        return;
    pugi::xml_node paragraphProperties = paragraph.child("w:pPr");
    // w:pPr must be the paragraph's first child, hence the prepend.
    if (!paragraphProperties)
        paragraphProperties = paragraph.prepend_child("w:pPr");
    pugi::xml_node markProperties = paragraphProperties.child("w:rPr");
    if (!markProperties) {
        // The mark's properties come before a section break and a record of changes.
        pugi::xml_node later = paragraphProperties.child("w:sectPr");
        if (!later)
            later = paragraphProperties.child("w:pPrChange");
        markProperties = later ? paragraphProperties.insert_child_before("w:rPr", later)
                               : paragraphProperties.append_child("w:rPr");
    }
    ApplyFont(markProperties, font);
}

}  // namespace ferrolens
