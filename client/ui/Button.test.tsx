import { fireEvent, render, screen } from '@solidjs/testing-library';
import { describe, expect, it } from 'vitest';
import { Button } from './Button';

describe('Button', () => {
  it('runs a busy callback once however often it is clicked meanwhile, then accepts clicks again', async () => {
    let runs = 0;
    let finish: () => void = () => {};
    render(() => (
      <Button
        busy
        onClick={() => {
          runs += 1;
          return new Promise<void>((done) => {
            finish = done;
          });
        }}
      >
        Save
      </Button>
    ));
    const button = screen.getByRole('button');
    fireEvent.click(button);
    fireEvent.click(button);
    expect(runs).toBe(1);
    expect(button.getAttribute('aria-busy')).toBe('true');
    finish();
    await new Promise((r) => setTimeout(r, 0));
    expect(button.textContent).toBe('Save');
    fireEvent.click(button);
    expect(runs).toBe(2);
  });

  it('ignores clicks while disabled', () => {
    let runs = 0;
    render(() => (
      <Button disabled onClick={() => runs++}>
        Save
      </Button>
    ));
    fireEvent.click(screen.getByRole('button'));
    expect(runs).toBe(0);
  });
});
