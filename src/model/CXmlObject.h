#pragma once
// Persistent objects. Every class of the building model that is stored in the
// project document derives from CXmlSerializable<T, B>, names its element and
// lists its members; the archive does the rest:
//
//   class Punkt2D : public CXmlSerializable<Punkt2D> {
//   public:
//       static constexpr const char* XmlElementName = "Punkt2D";
//       static auto GetXmlMembers(Punkt2D& p) {
//           return std::array{XmlDouble("x", p.x, XmlMember::Attribute),
//                             XmlDouble("y", p.y, XmlMember::Attribute)};
//       }
//       double x = 0, y = 0;
//   };
//
// The table is built per object on the stack, so nesting objects of the same
// class is allowed and describing a member allocates nothing. A class without
// members of its own may leave GetXmlMembers out: its element then holds only
// its base element (an inherited table is never written twice).
#include "model/CXmlArchive.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace zeva {

namespace detail {
template <class R, class A>
A XmlTableArgument(R (*)(A));

// True when the GetXmlMembers that T names is its base's (taking a base
// reference), or when there is none at all: T then has no members of its own.
template <class T>
constexpr bool InheritsXmlMembers()
{
    if constexpr (requires { XmlTableArgument(&T::GetXmlMembers); }) {
        using Arg = std::remove_cvref_t<decltype(XmlTableArgument(&T::GetXmlMembers))>;
        return !std::is_same_v<Arg, T> && std::is_base_of_v<Arg, T>;
    } else {
        return !requires(T& t) { T::GetXmlMembers(t); };
    }
}

// A member flagged NurGesetzt that holds -1: not written.
inline bool UngesetztesMitglied(const XmlMember& m)
{
    return (m.flags & XmlMember::NurGesetzt) != 0 && m.kind == XmlMember::Integer && m.size == 4 &&
           *static_cast<const std::int32_t*>(m.member) == -1;
}

template <class T>
auto XmlMembersOf(T& object)
{
    if constexpr (!InheritsXmlMembers<T>())
        return T::GetXmlMembers(object);
    else
        return std::array<XmlMember, 0>{};
}
} // namespace detail

class BinaryArchive;

class CXmlObject : public XmlSerialisierbar {
public:
    virtual ~CXmlObject() = default;

    // The older binary document form; classes that have one override it.
    virtual void Serialize(BinaryArchive&) {}

    bool WriteXml(CXmlArchiveFile&) override { return false; }
    bool ReadXml(CXmlArchiveFile&) override { return false; }

protected:
    CXmlObject() = default;
    CXmlObject(const CXmlObject&) = default;
    CXmlObject& operator=(const CXmlObject&) = default;
};

// T: the persistent class; B: its persistent base (CXmlObject, or another
// persistent class whose element is then written first inside T's element).
template <class T, class B = CXmlObject>
class CXmlSerializable : public B {
public:
    using B::B;

    static constexpr bool HasOwnElementName()
    {
        if constexpr (std::is_same_v<B, CXmlObject>)
            return true;
        else
            return std::string_view(T::XmlElementName) != std::string_view(B::XmlElementName);
    }

    // Every failure raises and aborts the whole save; the element is then
    // not closed, as the document is thrown away. The object's attributes
    // stand in its start tag, which the document is written past once a
    // child follows: they are written first, in the order of the table,
    // then the base's element and the other members.
    bool WriteXml(CXmlArchiveFile& ar) override
    {
        static_assert(HasOwnElementName(), "a persistent class names its own element (XmlElementName)");
        ar.BeginWriteElement(T::XmlElementName);
        const auto members = detail::XmlMembersOf(static_cast<T&>(*this));
        for (const XmlMember& m : members)
            if ((m.flags & XmlMember::Attribute) != 0)
                ar.WriteMember(m);
        if constexpr (!std::is_same_v<B, CXmlObject>)
            B::WriteXml(ar);
        for (const XmlMember& m : members)
            if ((m.flags & XmlMember::Attribute) == 0 && !detail::UngesetztesMitglied(m))
                ar.WriteMember(m);
        ar.EndWriteElement();
        return true;
    }

    // Without its element the object keeps every value it has, and the
    // position stays where it was (leaving the parent would misread every
    // later sibling). Every other failure raises and aborts the reading.
    bool ReadXml(CXmlArchiveFile& ar) override
    {
        if (!ar.BeginReadElement(T::XmlElementName))
            return false;
        const auto members = detail::XmlMembersOf(static_cast<T&>(*this));
        // What the object will look for among its element's children: its
        // base's element and its members that are elements. Anything else a
        // document holds there is passed over, not kept.
        std::array<const char*, std::tuple_size_v<decltype(members)> + 1> kinder{};
        std::size_t n = 0;
        bool bekannt = true;
        if constexpr (!std::is_same_v<B, CXmlObject>)
            kinder[n++] = B::XmlElementName;
        for (const XmlMember& m : members) {
            if ((m.flags & XmlMember::Attribute) != 0)
                continue;
            bekannt = bekannt && m.name != nullptr && *m.name != '\0';
            kinder[n++] = m.name;
        }
        if (bekannt)
            ar.NurKinder(std::span<const char* const>(kinder.data(), n));
        ar.MitgliederDesElements(std::span<const XmlMember>(members.data(), members.size()));
        bool result = false;
        if constexpr (!std::is_same_v<B, CXmlObject>)
            B::ReadXml(ar);
        for (const XmlMember& m : members)
            result = ar.ReadMember(m);
        ar.EndReadElement();
        return result;
    }

    const char* XmlElement() const override { return T::XmlElementName; }

    std::optional<XmlMember> XmlMitglied(std::string_view name) override
    {
        for (const XmlMember& m : detail::XmlMembersOf(static_cast<T&>(*this)))
            if (m.kind != XmlMember::Object && (m.flags & XmlMember::Attribute) == 0 && name == m.name)
                return m;
        if constexpr (!std::is_same_v<B, CXmlObject>)
            return B::XmlMitglied(name);
        else
            return std::nullopt;
    }
};

} // namespace zeva
