import { everySystem, serveList, signIn } from './characters-support';
import { expect, test } from './fixtures';

/** A small valid PDF of `pages` pages, each 200 × 100 points with a line of text. */
function samplePdf(pages: number): Buffer {
  const objects: string[] = [];
  const kids = Array.from({ length: pages }, (_, index) => `${4 + index * 2} 0 R`).join(' ');
  objects.push('<< /Type /Catalog /Pages 2 0 R >>');
  objects.push(`<< /Type /Pages /Kids [${kids}] /Count ${pages} >>`);
  objects.push('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  for (let page = 0; page < pages; page += 1) {
    const stream = `BT /F1 18 Tf 20 50 Td (Sheet page ${page + 1}) Tj ET`;
    objects.push(
      `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Resources << /Font << /F1 3 0 R >> >> /Contents ${5 + page * 2} 0 R >>`,
    );
    objects.push(`<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`);
  }
  let text = '%PDF-1.4\n';
  const offsets = objects.map((body, index) => {
    const offset = text.length;
    text += `${index + 1} 0 obj\n${body}\nendobj\n`;
    return offset;
  });
  const xref = text.length;
  text += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) text += `${String(offset).padStart(10, '0')} 00000 n \n`;
  text += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(text, 'latin1');
}

test('the PDF page draws every page at three times its size and keeps the maximized choice', async ({
  page,
  request,
  context,
}) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await signIn(page, request);
  await serveList(page, everySystem.slice(0, 1));
  const outside: string[] = [];
  page.on('request', (sent) => {
    const url = new URL(sent.url());
    if (
      !['127.0.0.1', 'localhost'].includes(url.hostname) &&
      url.protocol !== 'blob:' &&
      url.protocol !== 'data:'
    ) {
      outside.push(sent.url());
    }
  });
  let downloads = 0;
  await page.route('**/en/characters/101.pdf', (route) => {
    downloads += 1;
    return route.fulfill({ contentType: 'application/pdf', body: samplePdf(2) });
  });
  await page.goto('/');
  await page.getByRole('button', { name: 'Actions: Bruenor' }).click();
  await page.getByRole('menuitem', { name: 'PDF' }).click();

  const canvases = page.locator('canvas.pdf-page');
  await expect(canvases).toHaveCount(2);
  expect(
    await canvases.first().evaluate((canvas: HTMLCanvasElement) => [canvas.width, canvas.height]),
  ).toEqual([600, 300]);
  await expect(page.locator('.pdf-splitter')).toHaveCount(1);
  // Something was drawn: the canvas is not blank.
  const inked = await canvases.first().evaluate((canvas: HTMLCanvasElement) => {
    const data = canvas.getContext('2d')?.getImageData(0, 0, canvas.width, canvas.height).data ?? [];
    let dark = 0;
    for (let index = 0; index < data.length; index += 4) if ((data[index] ?? 255) < 128) dark += 1;
    return dark;
  });
  expect(inked).toBeGreaterThan(100);

  const download = page.getByRole('link', { name: 'Download' });
  await expect(download).toHaveAttribute('download', 'characterSheet.pdf');
  await expect(download).toHaveAttribute('href', /^blob:/);

  await page.getByRole('button', { name: 'Share PDF link' }).click();
  await expect(page.getByText('Copied, you can share copied value')).toBeVisible();
  expect(await page.evaluate(() => navigator.clipboard.readText())).toMatch(
    /^https?:\/\/[^/]+\/en\/characters\/101\.pdf$/,
  );

  await expect(page.getByRole('button', { name: 'Close' })).toHaveCount(0);
  await page.getByRole('button', { name: 'Maximize' }).click();
  await expect(page.locator('.navigation-panel')).toHaveCount(0);
  await expect(page.getByRole('button', { name: 'Minimize' })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Close' })).toBeVisible();
  expect(await page.evaluate(() => localStorage.getItem('ShowNavigation'))).toBe('hide');

  // After a restart the PDF page opens maximized again.
  await page.reload();
  await page.getByRole('button', { name: 'Actions: Bruenor' }).click();
  await page.getByRole('menuitem', { name: 'PDF' }).click();
  await expect(page.getByRole('button', { name: 'Minimize' })).toBeVisible();
  await expect(page.locator('.navigation-panel')).toHaveCount(0);
  await expect(canvases).toHaveCount(2);

  await page.getByRole('button', { name: 'Close' }).click();
  await expect(canvases).toHaveCount(0);
  await expect(page.locator('.navigation-panel')).toBeVisible();
  expect(downloads).toBe(2);
  // pdf.js and its worker come from our own build.
  expect(outside).toEqual([]);
});

test('a PDF that cannot be loaded leaves the page empty', async ({ page, request }) => {
  await signIn(page, request);
  await serveList(page, everySystem.slice(0, 1));
  await page.route('**/en/characters/101.pdf', (route) => route.fulfill({ status: 500, body: 'broken' }));
  await page.goto('/');
  await page.getByRole('button', { name: 'Actions: Bruenor' }).click();
  await page.getByRole('menuitem', { name: 'PDF' }).click();
  await expect(page.getByRole('button', { name: 'Maximize' })).toBeVisible();
  // Without a document there is nothing to save: the download entry is not a link.
  await expect(page.getByRole('link', { name: 'Download' })).toHaveCount(0);
  await expect(page.getByText('Download')).toHaveAttribute('aria-disabled', 'true');
  await expect(page.locator('canvas')).toHaveCount(0);
});
