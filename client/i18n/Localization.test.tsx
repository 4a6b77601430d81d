import { render, screen } from '@solidjs/testing-library';
import { expect, it } from 'vitest';
import { LocalizationProvider, type LocalizationValue, useLocalization } from './Localization';
import { localized } from './localized';

const ownTexts = { en: { title: 'Race' }, ru: { title: 'Раса' }, es: { title: 'Raza' } };
const elf = { en: 'Elf', ru: 'Эльф' };

it('switches component texts and reference names at once, dictionary texts once the new module is in', async () => {
  let context: LocalizationValue | undefined;
  function Probe() {
    context = useLocalization();
    const { t, locale } = context;
    return (
      <p data-testid="probe">{`${t('charactersPage.title')}|${localized(ownTexts, locale()).title}|${localized(elf, locale())}`}</p>
    );
  }
  render(() => (
    <LocalizationProvider>
      <Probe />
    </LocalizationProvider>
  ));
  const probe = screen.getByTestId('probe');
  expect(probe.textContent).toBe('|Race|Elf');
  await screen.findByText('Characters list|Race|Elf');
  context?.setLocale('ru');
  // The English dictionary stays in use until the Russian one has arrived.
  expect(probe.textContent).toBe('Characters list|Раса|Эльф');
  await screen.findByText('Список персонажей|Раса|Эльф');
  expect(document.documentElement.lang).toBe('ru');
});
