/*
 * Writes the double array as a "DoubleArray" element and reads it back, either from XML or from
 * the older binary form. WriteXml puts the count in the "Size" attribute, then one "Double" child
 * per value. ReadXml rebuilds the values from the children actually present and passes the count
 * it found to the archive. Serialize reads a count, then that many doubles.
 */
#include "model/CXmlDoubleArray.h"

#include "model/CXmlObjektArray.h"
#include "platform/BinaryArchive.h"

#include <cstdint>

namespace zeva {

namespace {
constexpr const char* WertElement = "Double";
}

bool CXmlDoubleArray::WriteXml(CXmlArchiveFile& ar)
{
    ar.BeginWriteElement(XmlElementName);
    std::int32_t size = static_cast<std::int32_t>(m_werte.size());
    ar.WriteMember(XmlInt("Size", size, XmlMember::Attribute));
    for (double& wert : m_werte)
        ar.WriteMember(XmlDouble(WertElement, wert));
    ar.EndWriteElement();
    return true;
}

bool CXmlDoubleArray::ReadXml(CXmlArchiveFile& ar)
{
    if (!ar.BeginReadElement(XmlElementName))
        return false;
    static constexpr const char* werte[] = {WertElement};
    // Only "Double" children are looked for inside the element.
    ar.NurKinder(werte);
    std::int32_t size = -1;
    ar.ReadMember(XmlInt("Size", size, XmlMember::Attribute | XmlMember::Anzahl));
    m_werte.clear();
    // Every value the element holds, whatever its size claims (see
    // CXmlObjektArray).
    while (ar.FolgtKindelement(WertElement)) {
        ar.MachePlatzFuerNaechsten(m_werte, size);
        m_werte.push_back(0.0);
        ar.ReadMember(XmlDouble(WertElement, m_werte.back()));
    }
    // Reports the count actually read, so that a "Size" that differs from it can be noted.
    ar.MerkeArrayGroesse(m_werte.size());
    ar.EndReadElement();
    return true;
}

void CXmlDoubleArray::Serialize(BinaryArchive& ar)
{
    const std::uint32_t n = ar.ReadCount(sizeof(double));
    std::vector<double> werte(n);
    for (double& wert : werte)
        ar.ReadDouble(wert, WertElement);
    // The array is replaced only after all n values have been read into the temporary.
    m_werte = std::move(werte);
}

} // namespace zeva
