/*
 * A value that holds either a result of type T or an error of type E, made only through ok() and
 * fail(). Callers test it with has_value() or in a condition before reading the side it holds.
 */
#pragma once

#include <utility>
#include <variant>

namespace tomewright {

// g++ 12 has no std::expected; this is the small subset we use at boundaries.
template <class T, class E>
class Result {
public:
  static Result ok(T value) { return Result(std::in_place_index<0>, std::move(value)); }
  static Result fail(E error) { return Result(std::in_place_index<1>, std::move(error)); }

  bool has_value() const { return m_data.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // std::get throws std::bad_variant_access when the other side is held, and error() works the
  // same way.
  T& value() { return std::get<0>(m_data); }
  const T& value() const { return std::get<0>(m_data); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }

  const E& error() const { return std::get<1>(m_data); }

private:
  // Picking the variant slot by index keeps ok() and fail() apart even when T and E are the same
  // type.
  template <std::size_t I, class V>
  Result(std::in_place_index_t<I> index, V&& v) : m_data(index, std::forward<V>(v)) {}

  std::variant<T, E> m_data;
};

}  // namespace tomewright
