/*
 * Generates the demo measurement jobs from fixed member tables and fixed seeds, so each job comes
 * out the same on every run. A splitmix64 generator draws the cover, diameter and spacing scatter
 * for each bar. MakeMember turns a spec into a member with fixed-width GB18030 text fields, a
 * design result per direction, and scan lines of either discrete dots or waveform samples.
 * BuildFromSpecs draws all members from one generator in table order, round-trips them through the
 * data file writer and reader, and evaluates the result. Changing the order of draws, a table row
 * or a seed changes every value drawn after it.
 */
#include "cli/DemoJobs.h"

#include "datafile/DataFileReader.h"
#include "datafile/DataFileWriter.h"
#include "datafile/DataFileLayout.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "settings/SettingsIo.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace ferrolens::cli {
namespace {

// splitmix64: fully specified, so the samples come out the same with every compiler.
class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Takes the top 53 bits and divides by 2^53, giving a double in [0, 1) whose every value is
    // exactly representable.
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    // The range is inclusive at both ends: Uniform(0, 5) returns one of the six values 0 through
    // 5.
    int Uniform(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }
    bool Chance(double probability) { return Unit() < probability; }
    // Sum of twelve uniforms: close to a standard normal, with plain arithmetic only.
    double Normal()
    {
        // Each uniform has mean 1/2 and variance 1/12, so twelve of them minus 6 have mean 0 and
        // variance 1; the result never leaves [-6, 6).
        double sum = -6.0;
        for (int i = 0; i < 12; ++i)
            sum += Unit();
        return sum;
    }

private:
    std::uint64_t m_state;
};

int Round(double value)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

std::string FixedText(std::string_view utf8, std::size_t width)
{
    std::string text = Utf8ToGb18030(utf8);
    // Pads the text with NUL bytes to the field width, or cuts it to that width.
    text.resize(width, '\0');
    return text;
}

struct St_Scan {
    int nLines;        // survey lines of the direction
    int nDots;         // bars per line
    int nSpacing;      // design spacing of the bars, mm
    int nDesign;       // design cover, mm
    int nDiameter;     // design bar diameter, mm
    double fBias;      // mean departure of the cover from the design, mm
    double fScatter;   // its spread, mm
};

struct St_MemberSpec {
    std::string_view number;
    std::string_view name;
    std::string_view building;
    std::string_view unit;
    std::string_view position;
    int nGJType;
    int nDetectType;
    int nFloor;
    int nStrength;
    St_Scan x;
    St_Scan y;  // nLines 0: the direction was not surveyed
};

St_LineData MakeHeader(char direction, int nPointNum)
{
    St_LineData line;
    // Four bytes: the direction letter, "01" and a NUL, as in "X01" followed by a zero byte.
    line.strLineName = std::string{direction, '0', '1', '\0'};
    line.nPointNum = static_cast<std::int16_t>(nPointNum);
    return line;
}

std::vector<St_PointData> MakeDots(CRandom& random, const St_Scan& scan)
{
    std::vector<St_PointData> dots;
    // The first bar lies 40 to 120 along the line; later positions grow by the drawn spacing.
    int nPosition = random.Uniform(40, 120);
    for (int i = 0; i < scan.nDots; ++i) {
        St_PointData dot;
        dot.nPosition = static_cast<std::int16_t>(nPosition);
        // The cover is design plus bias plus scatter times a normal draw, never below 3. Design
        // 20, bias 1.5, scatter 2.6 and a draw of -1 give 18.9, stored as 19.
        dot.nThickness = static_cast<std::int16_t>(std::max(3, Round(scan.nDesign + scan.fBias + scan.fScatter * random.Normal())));
        // The instrument cannot always estimate a diameter; then it stores 0.
        if (!random.Chance(0.12)) {
            // Four of the six entries are 0, so a stored estimate equals the design diameter two
            // times in three and is 2 off in either direction one time in six each.
            static constexpr int kEstimateError[] = {-2, 0, 0, 0, 0, 2};
            dot.nDiameter = static_cast<std::int16_t>(scan.nDiameter + kEstimateError[random.Uniform(0, 5)]);
        }
        dots.push_back(dot);
        // Each step has a 6 percent spread and is at least 20: a spacing of 150 gives steps with a
        // spread of 9.
        nPosition += std::max(20, Round(scan.nSpacing + scan.nSpacing * 0.06 * random.Normal()));
    }
    return dots;
}

// One continuous signal line: a sample every 2 mm, a bump in the signal over each bar and the
// cover marked on the sample nearest to the bar's centre.
std::vector<St_PointData> MakeWaveSamples(CRandom& random, const St_Scan& scan)
{
    // The samples span the bars at 2 mm each, rounded up to a multiple of 4. For example, 7 bars
    // at 150 give 525, and (525 + 3) / 4 * 4 = 528.
    const int nSamples = (scan.nDots * scan.nSpacing / 2 + 3) / 4 * 4;
    std::vector<St_PointData> samples(static_cast<std::size_t>(nSamples));
    for (St_PointData& sample : samples)
        sample.nSignal = random.Uniform(0, 400);
    // Centres are in mm. A centre's sample index is the centre halved, since samples are 2 mm
    // apart.
    int nCentre = random.Uniform(20, scan.nSpacing / 2);
    for (int bar = 0; bar < scan.nDots; ++bar) {
        const int cover = std::max(3, Round(scan.nDesign + scan.fBias + scan.fScatter * random.Normal()));
        // Peak height falls with the square of the cover and is capped at 60000. Cover 20 gives
        // 60000 * 400 / 400 = 60000 and cover 25 gives 38400, while any cover under 20 hits the
        // cap.
        const double peak = std::min(60000.0, 60000.0 * 400.0 / (cover * cover));
        const int nCentreSample = nCentre / 2;
        // The bump is added to up to 40 samples on each side of the centre, clipped to the ends of
        // the line. Its width grows with the cover: it falls to half the peak 0.6 * cover mm from
        // the centre.
        for (int i = std::max(0, nCentreSample - 40); i < std::min(nSamples, nCentreSample + 40); ++i) {
            const double distance = (i - nCentreSample) * 2.0 / (0.6 * cover);
            auto& signal = samples[static_cast<std::size_t>(i)].nSignal;
            // The bump adds on top of the noise and any earlier bumps, and the sum is held at
            // rbl::kMaxSignal.
            signal = std::min(rbl::kMaxSignal, signal + Round(peak / (1.0 + distance * distance)));
        }
        // A centre past the last sample still adds its bump tail to nearby samples but gets no
        // cover mark.
        if (nCentreSample < nSamples)
            samples[static_cast<std::size_t>(nCentreSample)].nThickness = static_cast<std::int16_t>(std::min(255, cover));
        nCentre += std::max(20, Round(scan.nSpacing + scan.nSpacing * 0.05 * random.Normal()));
    }
    return samples;
}

void AddDirection(CRandom& random, St_GJData& member, char direction, const St_Scan& scan)
{
    // A scan with nLines 0, such as kNone, adds no lines.
    for (int l = 0; l < scan.nLines; ++l) {
        St_LineData line;
        // Waveform lines store the sample count, set once the samples are made, while other lines
        // store the number of bars. Each kind gets its own NUL-filled text field.
        if (member.nDetectType == DETECT_WAVEFORM) {
            line = MakeHeader(direction, 0);
            line.strWaveText = std::string(rbl::kWaveTextSize, '\0');
            line.vecPoints = MakeWaveSamples(random, scan);
            line.nPointNum = static_cast<std::int16_t>(line.vecPoints.size());
        } else {
            line = MakeHeader(direction, scan.nDots);
            line.strLineText = std::string(rbl::kLineTextSize, '\0');
            line.vecPoints = MakeDots(random, scan);
        }
        member.vecLines.push_back(std::move(line));
    }
}

St_GJResult DesignOf(const St_Scan& scan)
{
    St_GJResult result;
    result.nDesignThickness = static_cast<std::int16_t>(scan.nDesign);
    result.nDesignDiameter = static_cast<std::int16_t>(scan.nDiameter);
    // nRecordDots counts the dots of all lines and nRebarNum those of one line. A scan of {2, 8,
    // ...} gives 16 and 8, and an unsurveyed direction gives 0 for both.
    result.nRecordDots = static_cast<std::int16_t>(scan.nLines * scan.nDots);
    result.nRebarNum = static_cast<std::int16_t>(scan.nLines ? scan.nDots : 0);
    result.nDesignSpace = static_cast<std::int16_t>(scan.nSpacing);
    result.strNC = std::string(rbl::kNCSize, '\0');
    return result;
}

St_GJData MakeMember(CRandom& random, const St_MemberSpec& spec, int nIndex)
{
    St_GJData member;
    member.strGJNum = std::string(spec.number);
    member.strGJName = FixedText(spec.name, rbl::kGJNameSize);
    member.strBuildingNum = FixedText(spec.building, rbl::kBuildingNumSize);
    member.strUnitNum = FixedText(spec.unit, rbl::kUnitNumSize);
    member.strPosition = FixedText(spec.position, rbl::kPositionSize);
    // The times vary with the member index. Index 7 gives 10, 3 and 41 in the fourth to sixth
    // fields of nTestTime, and the pour time changes only with index % 3.
    member.nTestTime = {26, 11, 20, 9 + nIndex / 6, (nIndex * 9) % 60, (nIndex * 23) % 60, 0, 0};
    member.nPourTime = {26, 10, 8 + nIndex % 3, 14, 0, 0, 0, 0};
    member.strTestDate = FormatTimeText(member.nTestTime);
    member.strPourDate = FormatTimeText(member.nPourTime);
    member.nFloor = static_cast<std::int16_t>(spec.nFloor);
    member.nStrength = static_cast<std::int16_t>(spec.nStrength);
    member.nGJType = static_cast<std::int16_t>(spec.nGJType);
    member.nDetectType = static_cast<std::int16_t>(spec.nDetectType);
    member.nPathDevice = 1;
    member.strFileText9 = std::string(rbl::kFileText9Size, '\0');
    member.strFileText16 = std::string(rbl::kFileText16Size, '\0');
    member.strFileText64 = std::string(rbl::kFileText64Size, '\0');
    member.stResultX = DesignOf(spec.x);
    member.stResultY = DesignOf(spec.y);
    // X is drawn before Y, so swapping these two calls shifts every later random draw.
    AddDirection(random, member, 'X', spec.x);
    AddDirection(random, member, 'Y', spec.y);
    return member;
}

// An all-zero scan gives no lines and a zero design result for that direction.
constexpr St_Scan kNone{0, 0, 0, 0, 0, 0.0, 0.0};

// Design covers and spacings of common cast-in-place and precast members.
const St_MemberSpec kDemoMembers[] = {
    {"000001", "三层楼板 B-C/2-3", "1#", "1", "3F B-C/2-3", GJ_SITE_SLAB, DETECT_ORDINARY, 3, 30,
     {1, 24, 150, 20, 10, 1.5, 2.6}, {1, 22, 200, 20, 8, 2.0, 2.8}},
    {"000002", "3F Beam KL-7", "1#", "1", "3F axis C 2-5", GJ_SITE_BEAM, DETECT_ORDINARY, 3, 30,
     {1, 14, 100, 25, 20, 0.5, 3.5}, kNone},
    {"000003", "KZ-3 柱", "1#", "1", "3F C/4", GJ_SITE_COLUMN, DETECT_ORDINARY, 3, 35,
     {2, 8, 120, 30, 22, -1.0, 3.0}, {1, 8, 120, 30, 22, 0.0, 2.5}},
    {"000004", "Wall Q-2 east", "1#", "2", "3F axis 7", GJ_SITE_WALL, DETECT_ORDINARY, 3, 30,
     {1, 20, 200, 15, 12, 4.5, 4.5}, {1, 18, 200, 15, 12, 3.0, 3.5}},
    {"000005", "预制叠合板 YB-1", "2#", "1", "4F A-B/1-2", GJ_PRE_SLAB, DETECT_PROFILE, 4, 35,
     {1, 30, 150, 20, 8, 0.5, 1.8}, {1, 24, 200, 20, 8, 1.0, 2.0}},
    {"000006", "Precast Wall PW-4", "2#", "2", "4F axis 3", GJ_PRE_WALL, DETECT_GRID, 4, 40,
     {2, 12, 200, 20, 10, 0.5, 1.6}, {2, 12, 200, 20, 10, 0.0, 1.6}},
    {"000007", "Slab scan W-1", "1#", "1", "3F D-E/2-3", GJ_SITE_SLAB, DETECT_WAVEFORM, 3, 30,
     {2, 7, 150, 20, 10, 2.5, 3.8}, kNone},
    {"000008", "预制梁 YL-2 扫描", "2#", "1", "4F axis B", GJ_PRE_BEAM, DETECT_WAVEFORM, 4, 40,
     {1, 9, 120, 25, 18, 0.0, 2.0}, kNone},
    {"00000A", "Stair ST-1", "1#", "1", "2-3F stair", GJ_OTHERS, DETECT_ORDINARY, 2, 30,
     {1, 10, 150, 20, 12, 2.5, 3.0}, kNone},
};

// Rows follow St_MemberSpec: number, name, building, unit, position, member type, detection type,
// floor, strength, then the X and Y scans in St_Scan order. So {1, 26, 150, 15, 10, 1.0, 2.2} is
// one line of 26 bars 150 apart, with design cover 15, diameter 10, bias 1.0 and scatter 2.2.
const St_MemberSpec kFloorMembers[] = {
    {"000101", "二层楼板 A-B/1-2", "3#", "1", "2F A-B/1-2", GJ_SITE_SLAB, DETECT_ORDINARY, 2, 30,
     {1, 26, 150, 15, 10, 1.0, 2.2}, {1, 26, 150, 15, 10, 1.5, 2.4}},
    {"000102", "二层楼板 B-C/1-2", "3#", "1", "2F B-C/1-2", GJ_SITE_SLAB, DETECT_ORDINARY, 2, 30,
     {1, 26, 150, 15, 10, 5.0, 3.6}, {1, 26, 150, 15, 10, 3.0, 3.0}},
    {"000103", "2F Beam KL-1", "3#", "1", "2F axis A 1-4", GJ_SITE_BEAM, DETECT_ORDINARY, 2, 30,
     {1, 12, 100, 25, 22, 0.0, 2.6}, kNone},
    {"000104", "2F Beam KL-2", "3#", "1", "2F axis B 1-4", GJ_SITE_BEAM, DETECT_ORDINARY, 2, 30,
     {2, 12, 100, 25, 22, -2.0, 3.2}, kNone},
    {"000105", "框架柱 KZ-1", "3#", "1", "2F A/1", GJ_SITE_COLUMN, DETECT_ORDINARY, 2, 35,
     {1, 8, 110, 30, 25, 0.5, 2.0}, {1, 8, 110, 30, 25, 1.0, 2.0}},
    {"000106", "框架柱 KZ-2", "3#", "1", "2F B/1", GJ_SITE_COLUMN, DETECT_ORDINARY, 2, 35,
     {1, 8, 110, 30, 25, 5.5, 3.5}, {1, 8, 110, 30, 25, 4.0, 3.0}},
    {"000107", "Shear wall Q-1", "3#", "2", "2F axis 1", GJ_SITE_WALL, DETECT_ORDINARY, 2, 35,
     {1, 22, 200, 15, 12, 1.0, 2.4}, {1, 20, 200, 15, 12, 1.5, 2.4}},
    {"000108", "Grid check slab G-1", "3#", "2", "2F C-D/3-4", GJ_SITE_SLAB, DETECT_GRID, 2, 30,
     {3, 10, 150, 15, 10, 1.0, 2.0}, {3, 10, 150, 15, 10, 1.0, 2.0}},
};

// Every member in this table has floor 0.
const St_MemberSpec kPrecastMembers[] = {
    {"000201", "预制墙板 YWQ-1", "5#", "1", "yard lot 3", GJ_PRE_WALL, DETECT_GRID, 0, 40,
     {3, 12, 200, 20, 10, 0.5, 1.5}, {3, 12, 200, 20, 10, 0.5, 1.5}},
    {"000202", "Precast Slab PB-12", "5#", "1", "yard lot 3", GJ_PRE_SLAB, DETECT_PROFILE, 0, 35,
     {1, 28, 150, 20, 8, 2.5, 2.2}, {1, 20, 200, 20, 8, 1.0, 2.0}},
    {"000203", "Precast Column PC-5", "5#", "2", "yard lot 4", GJ_PRE_COLUMN, DETECT_PROFILE, 0, 45,
     {1, 10, 110, 30, 25, 0.0, 1.5}, {1, 10, 110, 30, 25, 0.5, 1.5}},
    {"000204", "预制梁 YL-9", "5#", "2", "yard lot 4", GJ_PRE_BEAM, DETECT_WAVEFORM, 0, 40,
     {2, 8, 120, 25, 20, 1.0, 2.2}, kNone},
    {"000205", "Precast Beam PL-3", "5#", "2", "yard lot 4", GJ_PRE_BEAM, DETECT_ORDINARY, 0, 40,
     {1, 14, 100, 25, 20, 6.0, 3.0}, kNone},
};

template <std::size_t N>
CGJDataCenterRC BuildFromSpecs(const St_MemberSpec (&specs)[N], std::uint64_t seed)
{
    // Both centers use the same in-memory defaults, so no settings file is read.
    CMemorySettings defaults;
    WriteDefaultSettings(defaults);
    CGJDataCenterRC draft(defaults);
    CRandom random(seed);
    // One generator serves all members in table order, so a row's values depend on every row
    // before it.
    for (std::size_t i = 0; i < N; ++i)
        draft.vecGJData.push_back(MakeMember(random, specs[i], static_cast<int>(i)));
    // Through the file format once, so positions and wave samples are exactly what a
    // reader of the saved file sees; then the stored figures are evaluated.
    std::stringstream bytes;
    WriteDataFile(bytes, draft);
    CGJDataCenterRC center(defaults);
    ReadDataFile(bytes, center);
    EvaluateDataCenter(center);
    return center;
}

}  // namespace

const std::vector<St_DemoJob>& DemoJobs()
{
    // The list is built on the first call and kept for the rest of the run.
    static const std::vector<St_DemoJob> jobs = {
        {"demo", "demo-job.rbl", "all four detection types on cast-in-place and precast members"},
        {"floor", "floor-2-site-members.rbl", "ordinary and grid scans of one floor of a frame building"},
        {"precast", "precast-yard.rbl", "grid, profile and waveform scans of precast elements"},
    };
    return jobs;
}

std::optional<CGJDataCenterRC> BuildDemoJob(std::string_view strJobName)
{
    // Each job has its own fixed seed, and any name not listed returns nullopt.
    if (strJobName == "demo")
        return BuildFromSpecs(kDemoMembers, 20261120);
    if (strJobName == "floor")
        return BuildFromSpecs(kFloorMembers, 20261102);
    if (strJobName == "precast")
        return BuildFromSpecs(kPrecastMembers, 20261115);
    return std::nullopt;
}

}  // namespace ferrolens::cli
