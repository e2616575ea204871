// Any byte string opened as a data file: reading, evaluating and saving must not fail or
// misbehave, and what is saved must open again as the same members.

#include "FuzzCheck.h"

#include "datafile/DataFileLayout.h"
#include "datafile/DataFileReader.h"
#include "datafile/DataFileWriter.h"
#include "evaluation/DotList.h"
#include "evaluation/Evaluation.h"
#include "model/GJDataCenterRC.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

using namespace ferrolens;

namespace {

// Built once: loading the settings for every input would cost more than reading most inputs.
const CGJDataCenterRC& EmptyCenter()
{
    // The static is built on the first call and only read afterwards; each input copies it, so
    // members read from one input never carry over into the next.
    static const CGJDataCenterRC center = [] {
        CMemorySettings settings;
        WriteDefaultSettings(settings);
        return CGJDataCenterRC(settings);
    }();
    return center;
}

std::size_t ExpectedMembers(std::size_t size)
{
    // Checked before subtracting because the sizes are unsigned and the subtraction would wrap
    // around for a file shorter than its header.
    if (size < static_cast<std::size_t>(rbl::kFileHeaderSize))
        return 0;
    // Rounds up, so a cut-off last block still counts as a member: with header H and block B, a
    // size of H gives 0, H+1 gives 1, and H+B+1 gives 2.
    return (size - rbl::kFileHeaderSize + rbl::kBlockSize - 1) / rbl::kBlockSize;
}

void CheckReadResult(const St_IoResult& result, std::size_t size, std::size_t nMembers)
{
    FUZZ_CHECK(nMembers == ExpectedMembers(size), "one member per block, a cut-off last block included");
    // The header test comes first: a file shorter than its header must report NotADataFile even
    // though its remainder is not whole blocks either.
    if (size < static_cast<std::size_t>(rbl::kFileHeaderSize))
        FUZZ_CHECK(result.eStatus == EIoStatus::NotADataFile, "a file shorter than its header is reported");
    else if ((size - rbl::kFileHeaderSize) % rbl::kBlockSize != 0)
        FUZZ_CHECK(result.eStatus == EIoStatus::SizeNotWholeBlocks, "a cut-off block is reported");
    else
        FUZZ_CHECK(result.IsOk(), "a file of whole blocks reads without complaint");
}

void CheckEvaluation(const St_GJData& member)
{
    std::size_t nXDots = 0;
    std::size_t nYDots = 0;
    for (const St_LineData& line : member.vecLines) {
        FUZZ_CHECK(!line.vecPoints.empty(), "the reader keeps no line without dots");
        // The two tests are separate ifs, not if/else, so a line that passes both adds its dots to
        // both counts.
        if (IsXLine(line))
            nXDots += DotsOf(member, line).size();
        if (IsYLine(line))
            nYDots += DotsOf(member, line).size();
    }
    FUZZ_CHECK(member.vecXPoints.size() == nXDots, "the X list holds every dot of the X lines");
    FUZZ_CHECK(member.vecYPoints.size() == nYDots, "the Y list holds every dot of the Y lines");
    FUZZ_CHECK(member.stResultX.nQualifiedDots >= 0 &&
                   static_cast<std::size_t>(member.stResultX.nQualifiedDots) <= nXDots,
               "qualified X dots are X dots");
    FUZZ_CHECK(member.stResultY.nQualifiedDots >= 0 &&
                   static_cast<std::size_t>(member.stResultY.nQualifiedDots) <= nYDots,
               "qualified Y dots are Y dots");
    // One merged line is expected for each direction that has any dot: X dots and no Y dots gives
    // 1, and neither gives 0.
    const std::size_t nMerged = (nXDots > 0 ? 1 : 0) + (nYDots > 0 ? 1 : 0);
    FUZZ_CHECK(member.vecMergedLines.size() == nMerged, "one merged line per direction with dots");
    const float fRateX = CalcQualifiedRate(member.stResultX, nXDots);
    FUZZ_CHECK(fRateX >= 0.0f && fRateX <= 100.0f, "the qualified rate is a percentage");
}

// Everything the reader produced can be saved, except a full block whose last record would
// be an empty dot: that would read back as the end record, so the save is refused instead.
std::optional<std::string> Write(const CGJDataCenterRC& center)
{
    std::ostringstream out(std::ios::binary);
    const St_IoResult result = WriteDataFile(out, center);
    if (!result.IsOk()) {
        // A refused save must also leave the stream empty, so no partial file can be mistaken for
        // a saved one.
        FUZZ_CHECK(result.eStatus == EIoStatus::MemberTooLong && out.str().empty(),
                   "whatever the reader produced can be saved");
        return std::nullopt;
    }
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is checked against a copy of the default-settings center, so only the file's bytes
    // decide what is read.
    CGJDataCenterRC center = EmptyCenter();
    {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
        const St_IoResult result = ReadDataFile(in, center);
        CheckReadResult(result, size, center.vecGJData.size());
    }

    // Evaluation runs over every member before any save, so the writer also sees members carrying
    // evaluated results.
    EvaluateDataCenter(center);
    for (const St_GJData& member : center.vecGJData)
        CheckEvaluation(member);

    const std::optional<std::string> written = Write(center);
    if (!written)
        return 0;
    const std::string& saved = *written;
    // With three members the saved size must be the header plus three whole blocks, even when the
    // input ended in a cut-off block.
    FUZZ_CHECK(saved.size() == static_cast<std::size_t>(rbl::kFileHeaderSize) +
                                   center.vecGJData.size() * static_cast<std::size_t>(rbl::kBlockSize),
               "a saved file is the header and one block per member");

    // The reopened file starts from the same empty center, so any difference from the first read
    // comes from the saved bytes alone.
    CGJDataCenterRC reopened = EmptyCenter();
    {
        std::istringstream in(saved, std::ios::binary);
        const St_IoResult result = ReadDataFile(in, reopened);
        FUZZ_CHECK(result.IsOk(), "a saved file reads without complaint");
    }
    FUZZ_CHECK(reopened.vecGJData.size() == center.vecGJData.size(), "a saved file keeps its member count");

    // Opening a saved file and saving it again, without an edit, changes no byte.
    const std::optional<std::string> resaved = Write(reopened);
    // A missing resave also fails here: a file the writer produced must itself be writable again,
    // byte for byte.
    FUZZ_CHECK(resaved && *resaved == saved, "saving a reopened file reproduces it");
    return 0;
}
