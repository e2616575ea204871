#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>
#include <string_view>

namespace ferrolens::cli {

// A JSON number in its shortest exact form; NaN and infinities, which JSON cannot carry, as null.
void WriteJsonNumber(std::ostream& out, float value);
void WriteJsonNumber(std::ostream& out, double value);
// A JSON string of UTF-8 text, with the characters JSON must escape escaped.
void WriteJsonString(std::ostream& out, std::string_view utf8);

// A JSON object written as it goes: `{` now, `}` at the end of its scope; Key writes `"key":`
// with the separating comma where needed and returns the stream for the value.
class CJsonObject {
public:
    explicit CJsonObject(std::ostream& out) : m_out(out) { m_out.put('{'); }
    ~CJsonObject() { m_out.put('}'); }
    CJsonObject(const CJsonObject&) = delete;
    CJsonObject& operator=(const CJsonObject&) = delete;
    std::ostream& Key(std::string_view key)
    {
        if (!m_bFirst)
            m_out.put(',');
        m_bFirst = false;
        m_out.put('"');
        m_out << key << "\":";
        return m_out;
    }

private:
    std::ostream& m_out;
    bool m_bFirst = true;
};

// The evaluated data center as JSON. Texts are display texts (up to the first zero byte,
// decoded from GB18030); floats are the stored single-precision values, written in the
// shortest form that reads back as the same float.
void WriteDataCenterJson(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
