#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ferrolens {

// Texts kept once and named by number. The cells of a report sheet repeat few distinct texts
// (the same thicknesses, "--", a member's name on each of its rows), so a cell holds a 4-byte
// id instead of a string of its own.
class CExcelTextPool {
public:
    CExcelTextPool() { m_texts.emplace_back(); }
    CExcelTextPool(const CExcelTextPool&) = delete;  // the index points into the texts
    CExcelTextPool& operator=(const CExcelTextPool&) = delete;

    static constexpr std::uint32_t kEmpty = 0;

    std::uint32_t Intern(std::string_view strText)
    {
        if (strText.empty())
            return kEmpty;
        if (auto it = m_mapIds.find(strText); it != m_mapIds.end())
            return it->second;
        const auto nId = static_cast<std::uint32_t>(m_texts.size());
        // A deque never moves its elements, so the key's view stays valid.
        m_mapIds.emplace(m_texts.emplace_back(strText), nId);
        return nId;
    }

    std::string_view Text(std::uint32_t nId) const { return m_texts[nId]; }

private:
    std::deque<std::string> m_texts;
    std::unordered_map<std::string_view, std::uint32_t> m_mapIds;
};

}  // namespace ferrolens
