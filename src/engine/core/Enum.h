#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// Declares `enum class Name` together with its members' names, in a namespace or in a class:
///
///     NAMED_ENUM(TowerType, Classic, Castle);
///
/// Members count from 0 and take no explicit values. The wrapping struct is how
/// argument-dependent lookup gets from the enumeration to its names in either kind of scope;
/// `enumDeclaration` is only ever named in `decltype`, so it has no body.
/// `using enum` takes the enumeration through its wrapper, `using enum TowerTypeEnum::TowerType;`,
/// since C++20 as first published does not let it name an alias.
#define NAMED_ENUM(Name, ...)                                  \
  struct Name##Enum {                                          \
    enum class Name { __VA_ARGS__ };                           \
    static constexpr std::string_view kMembers = #__VA_ARGS__; \
    friend Name##Enum enumDeclaration(Name);                   \
  };                                                           \
  using Name = Name##Enum::Name

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
  enumDeclaration(value);
};

namespace detail {

template <NamedEnum E>
inline constexpr std::string_view kEnumMembers = decltype(enumDeclaration(E{}))::kMembers;

template <std::size_t Count>
constexpr std::array<std::string_view, Count> splitEnumMembers(std::string_view list) {
  std::array<std::string_view, Count> names;
  for (std::string_view& name : names) {
    list.remove_prefix(list.find_first_not_of(", "));
    name = list.substr(0, list.find(','));
    list.remove_prefix(name.size());
  }
  return names;
}

}  // namespace detail

template <NamedEnum E>
inline constexpr std::size_t enumCount = 1 + std::count(detail::kEnumMembers<E>.begin(),
                                                        detail::kEnumMembers<E>.end(), ',');

/// The members' names, by number.
template <NamedEnum E>
inline constexpr auto enumNames = detail::splitEnumMembers<enumCount<E>>(detail::kEnumMembers<E>);

/// A member's number, for indexing a table.
template <NamedEnum E>
constexpr std::size_t enumIndex(E value) {
  return static_cast<std::size_t>(value);
}

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view enumName(E value) {
  return enumIndex(value) < enumCount<E> ? enumNames<E>[enumIndex(value)] : std::string_view();
}

/// The member with exactly this name.
template <NamedEnum E>
constexpr std::optional<E> enumFromName(std::string_view name) {
  for (std::size_t i = 0; i < enumCount<E>; ++i) {
    if (enumNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <NamedEnum E>
constexpr std::array<E, enumCount<E>> enumValues() {
  std::array<E, enumCount<E>> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}

}  // namespace engine
