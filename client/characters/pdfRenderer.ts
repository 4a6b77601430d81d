// pdf.js is large and only this page needs it, so it is fetched when the first PDF is drawn.
// Its worker is a file of our own build: nothing is loaded from anywhere but our origin.
async function loadPdfJs() {
  const [pdfjs, worker] = await Promise.all([
    import('pdfjs-dist'),
    import('pdfjs-dist/build/pdf.worker.min.mjs?url'),
  ]);
  pdfjs.GlobalWorkerOptions.workerSrc = worker.default;
  return pdfjs;
}

/** How much larger than its natural size each page is drawn, for sharp text on dense screens. */
export const pageScale = 3;

/**
 * Draws every page of the PDF at the given address onto a canvas of its own, in order.
 * `stillWanted` is asked between pages so that a document replaced meanwhile stops early.
 */
export async function renderPdf(address: string, stillWanted: () => boolean): Promise<HTMLCanvasElement[]> {
  const pdfjs = await loadPdfJs();
  // The document comes from the service; no script in it is ever evaluated.
  const document_ = await pdfjs.getDocument({ url: address, isEvalSupported: false }).promise;
  const canvases: HTMLCanvasElement[] = [];
  try {
    for (let number = 1; number <= document_.numPages && stillWanted(); number += 1) {
      const page = await document_.getPage(number);
      const viewport = page.getViewport({ scale: pageScale });
      const canvas = document.createElement('canvas');
      canvas.width = Math.floor(viewport.width);
      canvas.height = Math.floor(viewport.height);
      canvas.className = 'pdf-page';
      await page.render({ canvas, viewport }).promise;
      canvases.push(canvas);
    }
  } finally {
    await document_.destroy();
  }
  return canvases;
}
