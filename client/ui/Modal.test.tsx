import { fireEvent, render, screen } from '@solidjs/testing-library';
import { describe, expect, it } from 'vitest';
import { createModal } from './Modal';

describe('modal', () => {
  function open() {
    const modal = createModal();
    render(() => (
      <>
        <button type="button" onClick={modal.openModal}>
          Delete
        </button>
        <modal.Modal label="Deleting character">
          <p>Sure?</p>
          <button type="button">No</button>
          <button type="button">Yes</button>
        </modal.Modal>
      </>
    ));
    const opener = screen.getByRole('button', { name: 'Delete' });
    opener.focus();
    fireEvent.click(opener);
    return { modal, opener };
  }

  it('traps Tab inside, closes on Escape and gives focus back', async () => {
    const { modal, opener } = open();
    const dialog = screen.getByRole('dialog', { name: 'Deleting character' });
    await Promise.resolve();
    expect(document.activeElement?.textContent).toBe('No');
    fireEvent.keyDown(document, { key: 'Tab', shiftKey: true });
    expect(document.activeElement?.textContent).toBe('Yes');
    fireEvent.keyDown(document, { key: 'Tab' });
    expect(document.activeElement?.textContent).toBe('No');
    expect(dialog.contains(document.activeElement)).toBe(true);
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(modal.isOpen()).toBe(false);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it('closes on a click on the overlay but not inside the box', () => {
    const { modal } = open();
    fireEvent.click(screen.getByText('Sure?'));
    expect(modal.isOpen()).toBe(true);
    fireEvent.click(document.querySelector('.modal-overlay') as HTMLElement);
    expect(modal.isOpen()).toBe(false);
  });
});
