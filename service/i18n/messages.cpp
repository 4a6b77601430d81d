#include "i18n/messages.h"

#include <array>
#include <cstddef>

namespace tomewright::i18n {
namespace {

struct Entry {
  Message message;
  std::string_view en;
  std::string_view ru;
  std::string_view es;
};

constexpr std::array k_entries{
    Entry{Message::not_found, "Not found", "Не найдено", "No encontrado"},
    Entry{Message::method_not_allowed, "Method not allowed", "Метод не поддерживается",
          "Método no permitido"},
    Entry{Message::bad_request, "Bad request", "Некорректный запрос", "Solicitud incorrecta"},
    Entry{Message::body_too_large, "The request is too large", "Запрос слишком большой",
          "La solicitud es demasiado grande"},
    Entry{Message::malformed_json, "The request body is not valid JSON",
          "Тело запроса не является корректным JSON",
          "El cuerpo de la solicitud no es un JSON válido"},
    Entry{Message::body_not_object, "The request body must be a JSON object",
          "Тело запроса должно быть JSON-объектом",
          "El cuerpo de la solicitud debe ser un objeto JSON"},
    Entry{Message::member_missing, "Missing field: {{name}}", "Отсутствует поле: {{name}}",
          "Falta el campo: {{name}}"},
    Entry{Message::member_wrong_type, "Field {{name}} has a wrong type",
          "Поле {{name}} имеет неверный тип", "El campo {{name}} tiene un tipo incorrecto"},
    Entry{Message::username_blank, "Username can't be blank",
          "Имя пользователя не может быть пустым", "El nombre de usuario no puede estar vacío"},
    Entry{Message::username_too_long, "Username is too long (maximum is 50 characters)",
          "Имя пользователя слишком длинное (максимум 50 символов)",
          "El nombre de usuario es demasiado largo (máximo 50 caracteres)"},
    Entry{Message::username_invalid_characters,
          "Username contains characters that are not allowed",
          "Имя пользователя содержит недопустимые символы",
          "El nombre de usuario contiene caracteres no permitidos"},
    Entry{Message::username_taken, "Username has already been taken",
          "Это имя пользователя уже занято", "Este nombre de usuario ya está en uso"},
    Entry{Message::password_too_short, "Password is too short (minimum is 10 characters)",
          "Пароль слишком короткий (минимум 10 символов)",
          "La contraseña es demasiado corta (mínimo 10 caracteres)"},
    Entry{Message::password_too_long, "Password is too long (maximum is 256 characters)",
          "Пароль слишком длинный (максимум 256 символов)",
          "La contraseña es demasiado larga (máximo 256 caracteres)"},
    Entry{Message::password_confirmation_mismatch,
          "Password confirmation doesn't match the password",
          "Подтверждение пароля не совпадает с паролем",
          "La confirmación no coincide con la contraseña"},
    Entry{Message::wrong_credentials, "Wrong username or password",
          "Неверное имя пользователя или пароль", "Nombre de usuario o contraseña incorrectos"},
    Entry{Message::unauthorized, "You are not signed in or your session has expired",
          "Вы не вошли в систему или сеанс истёк",
          "No has iniciado sesión o tu sesión ha caducado"},
    Entry{Message::internal_error, "Internal server error", "Внутренняя ошибка сервера",
          "Error interno del servidor"},
};

constexpr bool table_is_complete() {
  for (std::size_t i = 0; i < k_entries.size(); ++i) {
    const Entry& e = k_entries[i];
    if (static_cast<std::size_t>(e.message) != i) return false;
    if (e.en.empty() || e.ru.empty() || e.es.empty()) return false;
  }
  return k_entries.size() == static_cast<std::size_t>(Message::internal_error) + 1;
}
static_assert(table_is_complete(), "every message needs its row, in enum order, in all three locales");

}  // namespace

std::string_view message_template(Message message, Locale locale) {
  const Entry& e = k_entries[static_cast<std::size_t>(message)];
  switch (locale) {
    case Locale::ru: return e.ru;
    case Locale::es: return e.es;
    case Locale::en: break;
  }
  return e.en;
}

std::string message_text(Message message, Locale locale, std::string_view name) {
  std::string text(message_template(message, locale));
  constexpr std::string_view placeholder = "{{name}}";
  if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), name);
  return text;
}

}  // namespace tomewright::i18n
