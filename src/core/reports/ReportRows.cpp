/*
 * Derives the figures and row layout of the reports from a data center's members. It counts the
 * direction rows (X and Y) that have recorded dots, and the members that have a line of a
 * direction or qualify in it. It also joins the test dates and splits the direction rows into
 * pages of kRowsPerReportPage.
 */
#include "reports/ReportRows.h"

#include "evaluation/Evaluation.h"
#include "model/GJDataCenterRC.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <ctime>

namespace ferrolens {

int CountDirectionRows(const CGJDataCenterRC& center)
{
    // One row for each direction whose recorded dots are above zero, so a member counts 0, 1 or 2
    // times.
    int nRows = 0;
    for (const St_GJData& member : center.vecGJData) {
        if (member.stResultX.nRecordDots > 0)
            ++nRows;
        if (member.stResultY.nRecordDots > 0)
            ++nRows;
    }
    return nRows;
}

int CountDirectionMembers(const CGJDataCenterRC& center, char cDirection)
{
    return static_cast<int>(std::count_if(center.vecGJData.begin(), center.vecGJData.end(), [&](const St_GJData& member) {
        return std::any_of(member.vecMergedLines.begin(), member.vecMergedLines.end(), [&](const St_LineData& line) {
            // A member counts once however many of its merged lines carry the letter, matched
            // anywhere in the displayed line name.
            return DisplayBytes(line.strLineName).find(cDirection) != std::string_view::npos;
        });
    }));
}

int CountQualifiedMembers(const CGJDataCenterRC& center, char cDirection)
{
    // Any letter other than 'X' selects the Y data.
    const bool bX = cDirection == 'X';
    return static_cast<int>(std::count_if(center.vecGJData.begin(), center.vecGJData.end(), [&](const St_GJData& member) {
        const auto& points = bX ? member.vecXPoints : member.vecYPoints;
        // A member without points in the direction never counts, so the rate is only computed over
        // a nonzero point count; qualified means 90 or more.
        return !points.empty() && CalcQualifiedRate(bX ? member.stResultX : member.stResultY, points.size()) >= 90.0f;
    }));
}

namespace {

// "14-03-05 09:07:30" -> "2014-03-05" with the century "20".
std::string FullTestDate(std::string_view strTestDate, std::string_view strCentury)
{
    // Without a dash the whole text is the year and month and day stay empty, so "abc" with
    // century "20" gives "20abc--".
    const std::size_t nFirst = strTestDate.find('-');
    const std::string_view year = strTestDate.substr(0, nFirst);
    std::string_view month;
    std::string_view day;
    if (nFirst != std::string_view::npos) {
        const std::size_t nSecond = strTestDate.find('-', nFirst + 1);
        month = strTestDate.substr(nFirst + 1, nSecond == std::string_view::npos ? std::string_view::npos : nSecond - nFirst - 1);
        if (nSecond != std::string_view::npos) {
            day = strTestDate.substr(nSecond + 1);
            // The day stops at the first space, dropping the time.
            day = day.substr(0, day.find(' '));
        }
    }
    std::string text(strCentury);
    text.append(year).append("-").append(month).append("-").append(day);
    return text;
}

}  // namespace

std::string GetTestDateText(const CGJDataCenterRC& center, const std::string& strCurrentYear)
{
    // The century is the first two characters of the year text.
    const std::string strCentury = strCurrentYear.substr(0, 2);
    std::vector<std::string> vecDates;
    for (const St_GJData& member : center.vecGJData) {
        std::string date = FullTestDate(DisplayText(member.strTestDate), strCentury);
        // Duplicates are dropped and dates keep the order of their first member; a center without
        // members gives an empty string.
        if (std::find(vecDates.begin(), vecDates.end(), date) == vecDates.end())
            vecDates.push_back(std::move(date));
    }
    std::string joined;
    for (const std::string& date : vecDates) {
        if (!joined.empty())
            joined += "、";
        joined += date;
    }
    return joined;
}

std::string GetTestDateText(const CGJDataCenterRC& center)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX thread-safe form; only the year of the local time is used.
    localtime_r(&now, &local);
    return GetTestDateText(center, std::to_string(local.tm_year + 1900));
}

ReportPages PaginateDirectionRows(const CGJDataCenterRC& center)
{
    const auto& members = center.vecGJData;
    std::vector<std::pair<bool, bool>> vecDone;
    vecDone.reserve(members.size());
    for (const St_GJData& member : members)
        vecDone.emplace_back(member.stResultX.nRecordDots <= 0, member.stResultY.nRecordDots <= 0);

    ReportPages pages;
    std::size_t i = 0;
    while (i < members.size()) {
        std::vector<St_ReportRow> page;
        // X goes first, and Y joins the same page only while room remains. Otherwise i stays, and
        // the next page begins with that member's Y, its X already marked done.
        while (page.size() < kRowsPerReportPage && i < members.size()) {
            auto& [bXDone, bYDone] = vecDone[i];
            const auto nIndex = static_cast<std::int32_t>(i);
            if (!bXDone) {
                page.push_back({nIndex, "X"});
                bXDone = true;
            }
            // A member without Y data moves straight on to the next one.
            if (members[i].stResultY.nRecordDots < 1) {
                ++i;
            } else if (page.size() < kRowsPerReportPage) {
                if (!bYDone) {
                    page.push_back({nIndex, "Y"});
                    bYDone = true;
                }
                ++i;
            }
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

int CountReportPages(int nRows)
{
    // Rounded up: with k rows per page, 2k rows give 2 pages and 2k+1 give 3; 0 rows give 0.
    return nRows / kRowsPerReportPage + (nRows % kRowsPerReportPage != 0 ? 1 : 0);
}

}  // namespace ferrolens
