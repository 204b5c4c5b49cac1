#pragma once
// The persistent form of an owning record array: the element named after the
// record's element followed by "Array" (DWand → "DWandArray") with the
// attribute "Size" and one element per record in array order. A record class
// gets its array by naming the instantiation:
//
//   using CDWandArray = CXmlObjektArray<DWand>;
//
// X must be a persistent class (CXmlSerializable) with a static XmlElementName
// and, for the older binary form, a runtime class registered under its name.
#include "model/CObjektArray.h"
#include "model/CXmlArchive.h"
#include "model/CXmlObject.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace zeva {

template <class X>
class CXmlObjektArray : public CObjektArray<X>, public CXmlObject {
public:
    static std::string ElementName()
    {
        std::string name = X::XmlElementName;
        name.append("Array");
        return name;
    }
    const char* XmlElement() const override
    {
        static const std::string name = ElementName();
        return name.c_str();
    }
    std::optional<std::size_t> XmlAnzahl() const override { return this->m_elemente.size(); }

    CXmlObjektArray() = default;
    CXmlObjektArray(const CXmlObjektArray&) = default;
    CXmlObjektArray& operator=(const CXmlObjektArray&) = default;
    CXmlObjektArray(const CObjektArray<X>& quelle) : CObjektArray<X>(quelle) {}
    CXmlObjektArray& operator=(const CObjektArray<X>& quelle)
    {
        CObjektArray<X>::operator=(quelle);
        return *this;
    }

    // A record that cannot be written aborts the whole save. A record class
    // may keep records out of the document that could not be read back
    // (X::WirdGespeichert).
    bool WriteXml(CXmlArchiveFile& ar) override
    {
        ar.BeginWriteElement(ElementName());
        std::int32_t size = 0;
        for (const X& x : this->m_elemente)
            size += WirdGespeichert(x) ? 1 : 0;
        ar.WriteMember(XmlInt("Size", size, XmlMember::Attribute));
        for (X& x : this->m_elemente)
            if (WirdGespeichert(x))
                ar.WriteMember(XmlObject(x));
        ar.EndWriteElement();
        return true;
    }

    // Reading leaves exactly as many records as the element holds, whatever
    // its "Size" claims: a size that is missing, damaged, absurd
    // (Size="2000000000") or too small loses no record, and one that is a
    // number other than the records' count is named to the user
    // (MerkeArrayGroesse). The records there are read again, new ones start
    // as default records. Without the element the array stays as it is. An
    // array whose element holds more records than the archive allows
    // (BegrenzeArray) stops making records there and notes the count.
    bool ReadXml(CXmlArchiveFile& ar) override
    {
        const char* name = XmlElement();
        if (!ar.BeginReadElement(name))
            return false;
        // Nothing but its records is ever looked for in it.
        static constexpr const char* satz[] = {X::XmlElementName};
        ar.NurKinder(satz);
        std::int32_t size = -1;
        ar.ReadMember(XmlInt("Size", size, XmlMember::Attribute | XmlMember::Anzahl));
        const std::size_t grenze = ar.ArrayGrenze(name);
        std::size_t n = 0;
        while (n < grenze && ar.FolgtKindelement(X::XmlElementName)) {
            if (n == this->m_elemente.size()) {
                ar.MachePlatzFuerNaechsten(this->m_elemente, size, grenze);
                this->m_elemente.emplace_back();
            }
            ar.ReadMember(XmlObject(this->m_elemente[n]));
            ++n;
        }
        this->SetSize(n);
        std::size_t gezaehlt = n;
        if (grenze != std::numeric_limits<std::size_t>::max()) {
            gezaehlt += ar.UeberspringeRest(X::XmlElementName);
            ar.MerkeArrayAnzahl(name, gezaehlt);
        }
        ar.MerkeArrayGroesse(gezaehlt);
        ar.EndReadElement();
        return true;
    }

    void Serialize(BinaryArchive& ar) override { CObjektArray<X>::Serialize(ar); }

private:
    static bool WirdGespeichert(const X& x)
    {
        if constexpr (requires { x.WirdGespeichert(); })
            return x.WirdGespeichert();
        else
            return true;
    }
};

} // namespace zeva
