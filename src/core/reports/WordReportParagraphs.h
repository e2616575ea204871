#pragma once

namespace ferrolens {

class CGJDataCenterRC;
class CWordReportCursor;

// Paragraphs that several Word reports type at the cursor.

// "The thickness of the protective layer of N members was tested, including: ", then one
// paragraph each for the X and the Y direction: how many members have a line of that direction
// and how many of them are qualified, or nothing when no member has one. No paragraph break
// follows the Y paragraph.
void TypeMemberSummary(CWordReportCursor& cursor, const CGJDataCenterRC& center);

// The acceptance rule, each of its three paragraphs but the last followed by a paragraph break.
void TypeRuleParagraphs(CWordReportCursor& cursor);

}  // namespace ferrolens
