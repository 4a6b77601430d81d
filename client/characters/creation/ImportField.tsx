import { createUniqueId } from 'solid-js';
import { useLocalization } from '../../i18n/Localization';
import { type ComponentTexts, localized } from '../../i18n/localized';
import { parseExport } from './exportFile';

const texts: ComponentTexts<'hint' | 'file'> = {
  en: {
    hint: 'You can import your character from D&D Beyond by using JSON file (you can find extension description at main page)',
    file: 'D&D Beyond JSON file',
  },
  ru: {
    hint: 'Вы можете импортировать персонажа из D&D Beyond с помощью JSON-файла (описание расширения есть на главной странице)',
    file: 'JSON-файл D&D Beyond',
  },
  es: {
    hint: 'Puedes importar tu personaje de D&D Beyond con un archivo JSON (la descripción de la extensión está en la página principal)',
    file: 'Archivo JSON de D&D Beyond',
  },
};

/** A file chooser for an export file; a file that is not JSON is only logged. */
export function ImportField(props: { onImport: (data: unknown) => Promise<void> }) {
  const { locale } = useLocalization();
  const own = () => localized(texts, locale());
  const id = createUniqueId();

  const chosen = async (input: HTMLInputElement) => {
    const file = input.files?.[0];
    // Cleared so that choosing the same file again, after fixing it, reads it anew.
    input.value = '';
    if (!file) return;
    const parsed = parseExport(await file.text());
    if (!parsed.ok) {
      console.log('Invalid JSON file format:', parsed.message);
      return;
    }
    await props.onImport(parsed.data);
  };

  return (
    <div class="import-field">
      <p class="creation-note">{own().hint}</p>
      <label class="field-label" for={id}>
        {own().file}
      </label>
      <input
        id={id}
        class="import-file"
        type="file"
        accept=".json,application/json"
        onChange={(event) => void chosen(event.currentTarget)}
      />
    </div>
  );
}
