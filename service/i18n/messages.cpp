/*
 * Holds the service's user-facing texts as one constant table, with an English, Russian and
 * Spanish string for each message. A compile-time check makes sure that row i carries message i
 * and that no string is empty. message_template looks up a row by the enum's numeric value and
 * picks the column for the locale. message_text copies that template and puts a caller-given name
 * in place of "{{name}}". The table is constexpr and never changes, so a lookup reads only
 * constant data.
 */
#include "i18n/messages.h"

#include <array>
#include <cstddef>

namespace tomewright::i18n {
namespace {

// One row of the table: the message it belongs to and its text in each locale. The message field
// exists so that table_is_complete can prove that row positions match enum values. Lookups index
// by position and never read it.
struct Entry {
  // Must equal this row's index in k_entries. The enum value is what links a row to its position.
  Message message;
  // Each text is a view of a string literal, so it stays valid for the whole program and can be
  // handed out as a view.
  std::string_view en;
  // Must carry the same placeholders as the English text in this row, because message_text
  // replaces "{{name}}" in whichever column the locale selects.
  std::string_view ru;
  // No column may be empty: table_is_complete rejects a row that has an empty text.
  std::string_view es;
};

// Rows must appear in exactly the order of the Message enum, because message_template uses the
// enum's numeric value as the row index. For example, not_found is 0 and so it is row 0. To add a
// message, insert its row at the same position as its enumerator and fill all three columns. The
// numbers inside texts such as "maximum is 50 characters" are plain text written into each
// language. A change to one of them must therefore be made in all three strings of that row.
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
    Entry{Message::bot_values_empty, "Send at least one command", "Отправьте хотя бы одну команду",
          "Envía al menos un comando"},
    Entry{Message::bot_too_many_values, "Too many commands at once (at most {{max}})",
          "Слишком много команд сразу (не больше {{max}})", "Demasiados comandos a la vez (máximo {{max}})"},
    Entry{Message::bot_command_too_long, "The command is too long (at most {{max}} characters)",
          "Команда слишком длинная (не больше {{max}} символов)",
          "El comando es demasiado largo (máximo {{max}} caracteres)"},
    Entry{Message::bot_too_many_words, "The command has too many words (at most {{max}})",
          "В команде слишком много слов (не больше {{max}})",
          "El comando tiene demasiadas palabras (máximo {{max}})"},
    Entry{Message::bot_not_a_command, "A command starts with a slash, such as /check or /roll",
          "Команда начинается с косой черты, например /check или /roll",
          "Un comando empieza con una barra, como /check o /roll"},
    Entry{Message::bot_unknown_command, "Unknown command: {{name}}", "Неизвестная команда: {{name}}",
          "Comando desconocido: {{name}}"},
    Entry{Message::bot_check_missing, "Say what to check, such as /check attr str",
          "Укажите, что проверять, например /check attr str", "Indica qué comprobar, como /check attr str"},
    Entry{Message::bot_unknown_check,
          "Unknown check: {{name}} (use attr, save, skill, attack, initiative, language, stunt or damage)",
          "Неизвестная проверка: {{name}} (используйте attr, save, skill, attack, initiative, language, stunt "
          "или damage)",
          "Comprobación desconocida: {{name}} (usa attr, save, skill, attack, initiative, language, stunt o "
          "damage)"},
    Entry{Message::bot_argument_missing, "{{name}} needs an argument", "Для {{name}} нужен аргумент",
          "{{name}} necesita un argumento"},
    Entry{Message::bot_unexpected_argument, "Unexpected argument: {{name}}", "Лишний аргумент: {{name}}",
          "Argumento inesperado: {{name}}"},
    Entry{Message::bot_unclosed_quote, "A double quote is not closed", "Не закрыта двойная кавычка",
          "Falta cerrar una comilla doble"},
    Entry{Message::bot_misplaced_quote, "Double quotes may only enclose a whole argument: {{name}}",
          "Двойные кавычки могут окружать только весь аргумент: {{name}}",
          "Las comillas dobles solo pueden rodear un argumento entero: {{name}}"},
    Entry{Message::bot_unknown_option, "Unknown option: {{name}}", "Неизвестный параметр: {{name}}",
          "Opción desconocida: {{name}}"},
    Entry{Message::bot_option_needs_value, "The option {{name}} needs a value", "Для параметра {{name}} нужно значение",
          "La opción {{name}} necesita un valor"},
    Entry{Message::bot_option_repeated, "The option {{name}} is given more than once",
          "Параметр {{name}} указан больше одного раза", "La opción {{name}} aparece más de una vez"},
    Entry{Message::bot_option_not_applicable, "The option {{name}} does not apply to this roll",
          "Параметр {{name}} не подходит к этому броску", "La opción {{name}} no se aplica a esta tirada"},
    Entry{Message::bot_option_required, "This roll needs the option {{name}}",
          "Для этого броска нужен параметр {{name}}", "Esta tirada necesita la opción {{name}}"},
    Entry{Message::bot_options_conflict, "These options cannot be used together: {{name}}",
          "Эти параметры нельзя указывать вместе: {{name}}", "Estas opciones no pueden usarse juntas: {{name}}"},
    Entry{Message::bot_not_a_number, "{{name}} must be a whole number", "{{name}}: нужно целое число",
          "{{name}} debe ser un número entero"},
    Entry{Message::bot_number_out_of_range, "{{name}} must be from {{min}} to {{max}}",
          "{{name}}: значение должно быть от {{min}} до {{max}}", "{{name}} debe estar entre {{min}} y {{max}}"},
    Entry{Message::bot_not_a_die, "{{name}} is not a die: write d and the number of faces, such as d6",
          "{{name}} — не кость: напишите d и число граней, например d6",
          "{{name}} no es un dado: escribe d y el número de caras, como d6"},
    Entry{Message::bot_die_faces, "A die has from {{min}} to {{max}} faces: {{name}}",
          "У кости бывает от {{min}} до {{max}} граней: {{name}}",
          "Un dado tiene de {{min}} a {{max}} caras: {{name}}"},
    Entry{Message::bot_no_dice, "Name at least one die, such as /roll d20",
          "Укажите хотя бы одну кость, например /roll d20", "Indica al menos un dado, como /roll d20"},
    Entry{Message::bot_too_many_dice, "Too many dice (at most {{max}})", "Слишком много костей (не больше {{max}})",
          "Demasiados dados (máximo {{max}})"},
    Entry{Message::bot_bonus_not_last, "Only one flat bonus may follow the dice: {{name}}",
          "После костей может идти только один числовой бонус: {{name}}",
          "Tras los dados solo puede ir un bono fijo: {{name}}"},
    Entry{Message::bot_unknown_key, "This character has nothing called {{name}} to roll",
          "У этого персонажа нет ничего под названием {{name}} для броска",
          "Este personaje no tiene nada llamado {{name}} para tirar"},
    Entry{Message::locale_invalid, "Locale must be one of en, ru, es", "Язык должен быть одним из en, ru, es",
          "El idioma debe ser en, ru o es"},
    Entry{Message::color_schema_invalid, "Color schema must be light or dark",
          "Цветовая схема должна быть light или dark", "El esquema de color debe ser light o dark"},
    Entry{Message::provider_locale_invalid, "There is no such translation for {{name}}",
          "Для {{name}} нет такого перевода", "No existe esa traducción para {{name}}"},
    Entry{Message::feedback_blank, "Feedback can't be blank", "Отзыв не может быть пустым",
          "El comentario no puede estar vacío"},
    Entry{Message::feedback_too_long, "Feedback is too long (maximum is 5000 characters)",
          "Отзыв слишком длинный (максимум 5000 символов)",
          "El comentario es demasiado largo (máximo 5000 caracteres)"},
    Entry{Message::telegram_unavailable, "Signing in through Telegram is not available on this server",
          "Вход через Telegram на этом сервере недоступен",
          "El inicio de sesión con Telegram no está disponible en este servidor"},
    Entry{Message::telegram_invalid, "The Telegram sign-in data could not be verified",
          "Не удалось проверить данные входа через Telegram",
          "No se pudieron verificar los datos de inicio de sesión de Telegram"},
    Entry{Message::telegram_expired, "The Telegram sign-in data has expired, open the app again",
          "Данные входа через Telegram устарели, откройте приложение заново",
          "Los datos de inicio de sesión de Telegram han caducado, abre la aplicación de nuevo"},
    Entry{Message::welcome_title, "Welcome to Tomewright!", "Добро пожаловать в Tomewright!",
          "¡Bienvenido a Tomewright!"},
    Entry{Message::welcome_text,
          "Your account is ready. Create your first character in the characters section, and type /help on "
          "the bot page to see the dice commands.",
          "Ваш аккаунт готов. Создайте первого персонажа в разделе персонажей, а на странице бота введите /help, "
          "чтобы увидеть команды для бросков.",
          "Tu cuenta está lista. Crea tu primer personaje en la sección de personajes y escribe /help en la "
          "página del bot para ver los comandos de dados."},
    Entry{Message::item_state_invalid, "Unknown item state: {{name}}", "Неизвестное место хранения: {{name}}",
          "Ubicación de objetos desconocida: {{name}}"},
    Entry{Message::item_count_invalid, "Item counts must be whole numbers from 0 to 1000000",
          "Количество предметов должно быть целым числом от 0 до 1000000",
          "Las cantidades de objetos deben ser números enteros de 0 a 1000000"},
    Entry{Message::item_amount_invalid, "Amount must be a whole number above 0",
          "Количество должно быть целым числом больше 0", "La cantidad debe ser un número entero mayor que 0"},
    Entry{Message::item_not_enough, "There are not that many copies of the item there",
          "Там нет столько экземпляров предмета", "No hay tantas unidades del objeto ahí"},
    Entry{Message::item_not_consumable, "This item can't be consumed", "Этот предмет нельзя использовать",
          "Este objeto no se puede consumir"},
    Entry{Message::item_consumed, "{{name}} is consumed", "{{name}}: использовано", "{{name}}: consumido"},
    Entry{Message::item_not_upgradable, "This item can't be upgraded", "Этот предмет нельзя улучшить",
          "Este objeto no se puede mejorar"},
    Entry{Message::upgrade_missing, "Choose what the item is upgraded with",
          "Выберите, чем улучшить предмет", "Elige con qué mejorar el objeto"},
    Entry{Message::item_name_invalid, "Item's name can't be blank or longer than 100 characters",
          "Название предмета не может быть пустым или длиннее 100 символов",
          "El nombre del objeto no puede estar vacío ni tener más de 100 caracteres"},
    Entry{Message::text_too_long, "{{name}} is too long", "Поле {{name}} слишком длинное",
          "El campo {{name}} es demasiado largo"},
    Entry{Message::hidden_storage_owner_only, "Only the game master can use the DM storage",
          "Хранилищем мастера может пользоваться только мастер",
          "Solo el máster puede usar el almacén del máster"},
    Entry{Message::send_target_invalid, "This character doesn't play in this campaign",
          "Этот персонаж не участвует в кампании", "Este personaje no juega en esta campaña"},
    Entry{Message::bonus_empty, "At least one modificator should be present",
          "Должен быть указан хотя бы один модификатор", "Debe haber al menos un modificador"},
    Entry{Message::bonus_comment_invalid, "Modificator's name can't be blank or longer than 100 characters",
          "Название модификатора не может быть пустым или длиннее 100 символов",
          "El nombre del modificador no puede estar vacío ni tener más de 100 caracteres"},
    Entry{Message::resource_name_invalid, "Resource's name can't be blank or longer than 100 characters",
          "Название ресурса не может быть пустым или длиннее 100 символов",
          "El nombre del recurso no puede estar vacío ni tener más de 100 caracteres"},
    Entry{Message::resource_limit_invalid, "Limit and rest values must be whole numbers from 0 to 1000",
          "Лимит и значения отдыха должны быть целыми числами от 0 до 1000",
          "El límite y los valores de descanso deben ser números enteros de 0 a 1000"},
    Entry{Message::resource_value_invalid, "Value must be from 0 to the resource's limit",
          "Значение должно быть от 0 до лимита ресурса", "El valor debe estar entre 0 y el límite del recurso"},
    Entry{Message::money_invalid, "Money must be a whole number from 0 to 100000000",
          "Деньги должны быть целым числом от 0 до 100000000",
          "El dinero debe ser un número entero de 0 a 100000000"},
    Entry{Message::texts_list_invalid, "{{name}} must be a list of short texts",
          "Поле {{name}} должно быть списком коротких текстов",
          "El campo {{name}} debe ser una lista de textos cortos"},
    Entry{Message::feature_change_invalid, "Send one of value, used_count or active with a fitting value",
          "Отправьте одно из полей value, used_count или active с подходящим значением",
          "Envía uno de los campos value, used_count o active con un valor adecuado"},
    Entry{Message::character_name_invalid, "Name can't be blank or longer than 100 characters",
          "Имя не может быть пустым или длиннее 100 символов",
          "El nombre no puede estar vacío ni tener más de 100 caracteres"},
    Entry{Message::provider_unknown, "Unknown game system", "Неизвестная игровая система",
          "Sistema de juego desconocido"},
    Entry{Message::character_too_large, "The character is too large to store",
          "Персонаж слишком большой для сохранения", "El personaje es demasiado grande para guardarlo"},
    Entry{Message::avatar_too_large, "File size should be less than 1 MB",
          "Размер файла должен быть меньше 1 МБ", "El tamaño del archivo debe ser inferior a 1 MB"},
    Entry{Message::avatar_not_image, "Avatar must be a JPEG or PNG image",
          "Аватар должен быть изображением JPEG или PNG", "El avatar debe ser una imagen JPEG o PNG"},
    Entry{Message::avatar_undecodable, "The image could not be read", "Не удалось прочитать изображение",
          "No se pudo leer la imagen"},
    Entry{Message::avatar_url_invalid, "Avatar link must be an http or https address",
          "Ссылка на аватар должна быть адресом http или https",
          "El enlace del avatar debe ser una dirección http o https"},
    Entry{Message::multipart_invalid, "The form data could not be read", "Не удалось прочитать данные формы",
          "No se pudieron leer los datos del formulario"},
    Entry{Message::fault_injected, "Injected failure for testing", "Сбой, вызванный для проверки",
          "Fallo provocado para pruebas"},
    Entry{Message::identity_last_sign_in,
          "Set a password first: this is the only way you can sign in to this account",
          "Сначала задайте пароль: это единственный способ входа в этот аккаунт",
          "Primero establece una contraseña: es la única forma de entrar en esta cuenta"},
    Entry{Message::internal_error, "Internal server error", "Внутренняя ошибка сервера",
          "Error interno del servidor"},
};

// Walks every row at compile time and returns false at the first row whose message does not equal
// its index or that has an empty text. It then requires exactly one row for each enumerator from 0
// through internal_error. Because it is constexpr and used in a static_assert, it costs nothing at
// run time.
constexpr bool table_is_complete() {
  // k_entries.size() is a compile-time constant, so the whole loop runs during constant
  // evaluation.
  for (std::size_t i = 0; i < k_entries.size(); ++i) {
    const Entry& e = k_entries[i];
    // Catches rows that are missing, duplicated or out of order. For example, a bad_request row
    // placed where method_not_allowed belongs has value 2 at index 1.
    if (static_cast<std::size_t>(e.message) != i) return false;
    // A blank translation would reach the user as an empty message, so every column must hold
    // text.
    if (e.en.empty() || e.ru.empty() || e.es.empty()) return false;
  }
  // The size test depends on internal_error being the last enumerator. The row count must equal
  // its value plus one, so a table that stops early or has extra rows fails.
  return k_entries.size() == static_cast<std::size_t>(Message::internal_error) + 1;
}
// Makes a mismatched table stop the build, instead of letting message_template index past the
// array or return an empty text at run time.
static_assert(table_is_complete(), "every message needs its row, in enum order, in all three locales");

}  // namespace

// Looks up the row by the enum's numeric value with no bounds check. That lookup rests entirely on
// the static_assert tying rows to enumerators. The returned view refers to a string literal with
// its placeholders still in place: no substitution happens here. Callers that need a filled-in
// name go through message_text.
std::string_view message_template(Message message, Locale locale) {
  // For example, Message::bad_request has value 2 and reads k_entries[2].
  const Entry& e = k_entries[static_cast<std::size_t>(message)];
  // Adding a locale means a new column in Entry, filled in every row, and a case here. Until then,
  // such a locale falls through to English.
  switch (locale) {
    case Locale::ru: return e.ru;
    case Locale::es: return e.es;
    case Locale::en: break;
  }
  // English is also the fallback: this return covers Locale::en after its case breaks out of the
  // switch, and any out-of-range locale value.
  return e.en;
}

// Builds an owned copy of the template so that the placeholder can be replaced without touching
// the constant table.
std::string message_text(Message message, Locale locale, std::string_view name) {
  // The std::string is built from the view by copying its bytes once, so the result is independent
  // of the table.
  std::string text(message_template(message, locale));
  // Only this exact "{{name}}" spelling is replaced. "{{min}}" and "{{max}}" stay in the text as
  // written.
  constexpr std::string_view placeholder = "{{name}}";
  // Only the first occurrence is replaced. With the default empty name, "Missing field: {{name}}"
  // becomes "Missing field: ", and a template with no placeholder comes back unchanged. The name
  // is inserted verbatim and untranslated, whatever bytes it holds, so a name containing
  // "{{name}}" is not expanded again.
  if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), name);
  // Returned by value, so the caller owns the text.
  return text;
}

}  // namespace tomewright::i18n
