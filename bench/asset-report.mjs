// Writes the embedded-asset size report (Markdown on stdout) from the manifest
// the shell's embedder produces: one "path<TAB>stored<TAB>served" line per asset.
import { readFileSync } from 'node:fs';

const manifestPath = process.argv[2];
if (!manifestPath) {
  console.error('usage: node bench/asset-report.mjs assets-manifest.tsv');
  process.exit(2);
}

const assets = readFileSync(manifestPath, 'utf8')
  .split('\n')
  .filter((line) => line.trim() && !line.startsWith('#') && !line.startsWith('path\t'))
  .map((line) => {
    const [path, stored, served] = line.split('\t');
    return { path, stored: Number(stored), served: Number(served) };
  });

// The reference build whose figures we measure ourselves against.
const reference = [
  { kind: 'start page', path: '/index.html', stored: 303, served: 717 },
  { kind: 'main script', path: '/assets/index-DUHHngl-.js', stored: 204091, served: 898866 },
  { kind: 'style sheet', path: '/assets/index-CsNm0qWd.css', stored: 8588, served: 62592 },
  { kind: 'English dictionary', path: '/assets/en-D2xqKmFX.js', stored: 2294, served: 5661 },
  { kind: 'Russian dictionary', path: '/assets/ru-DM9Ee25i.js', stored: 3048, served: 8132 },
  { kind: 'Spanish dictionary', path: '/assets/es-DPynX9Vb.js', stored: 2686, served: 6207 },
  { kind: 'typeface 300', path: '/assets/CascadiaMono-Light-DZrRAeU5.otf', stored: 183493, served: 341292 },
  { kind: 'typeface 400', path: '/assets/CascadiaMono-SemiLight-DEvG41J_.otf', stored: 184633, served: 343612 },
  { kind: 'typeface 500', path: '/assets/CascadiaMono-Regular-CMNC9dcH.otf', stored: 182650, served: 343544 },
  { kind: 'home-screen icon', path: '/assets/apple-touch-icon-j0CsP4pU.png', stored: 8069, served: 8274 },
  { kind: 'window icon', path: '/assets/favicon-32x32-CnCjkDXP.png', stored: 997, served: 993 },
];

const kindOf = (path) => {
  if (path === '/index.html') return 'start page';
  if (/\/index-[^/]+\.js$/.test(path)) return 'main script';
  if (/\.css$/.test(path)) return 'style sheet';
  const dictionary = /\/(en|ru|es)-[^/]+\.js$/.exec(path);
  if (dictionary) return { en: 'English', ru: 'Russian', es: 'Spanish' }[dictionary[1]] + ' dictionary';
  const font = /-(300|400|500)-normal-[^/]+\.woff2$/.exec(path);
  if (font) return `typeface ${font[1]}`;
  if (/apple-touch-icon/.test(path)) return 'home-screen icon';
  if (/favicon/.test(path)) return 'window icon';
  if (/\.js$/.test(path)) return 'script chunk';
  return 'other';
};

const sum = (rows, key) => rows.reduce((total, row) => total + row[key], 0);
const n = (value) => value.toLocaleString('en-US');
const ratio = (stored, served) => (served ? `${((100 * stored) / served).toFixed(1)} %` : '-');

const lines = [];
lines.push('# Benchmarks', '');
lines.push('## Embedded client assets', '');
lines.push(
  'Every file of `dist/` as the shell stores it (brotli, quality 11) and serves it (decompressed).',
  'Written by `make bench` from the embedder manifest; the reference build is listed after it.',
  '',
);
lines.push('| asset | kind | stored bytes | served bytes | stored / served |', '|---|---|---:|---:|---:|');
for (const a of [...assets].sort((x, y) => x.path.localeCompare(y.path))) {
  lines.push(`| \`${a.path}\` | ${kindOf(a.path)} | ${n(a.stored)} | ${n(a.served)} | ${ratio(a.stored, a.served)} |`);
}
lines.push(
  `| **total (${assets.length} files)** | | **${n(sum(assets, 'stored'))}** | **${n(sum(assets, 'served'))}** | ${ratio(sum(assets, 'stored'), sum(assets, 'served'))} |`,
  '',
);

lines.push('### Side by side with the reference build', '');
lines.push(
  '| kind | stored (ours) | stored (reference) | served (ours) | served (reference) |',
  '|---|---:|---:|---:|---:|',
);
const kinds = [...new Set([...reference.map((r) => r.kind), ...assets.map((a) => kindOf(a.path))])];
for (const kind of kinds) {
  const ours = assets.filter((a) => kindOf(a.path) === kind);
  const ref = reference.filter((r) => r.kind === kind);
  const cell = (rows, key) => (rows.length ? n(sum(rows, key)) : '-');
  lines.push(`| ${kind} | ${cell(ours, 'stored')} | ${cell(ref, 'stored')} | ${cell(ours, 'served')} | ${cell(ref, 'served')} |`);
}
lines.push(
  `| **total** | **${n(sum(assets, 'stored'))}** | **${n(sum(reference, 'stored'))}** | **${n(sum(assets, 'served'))}** | **${n(sum(reference, 'served'))}** |`,
  '',
);
lines.push(
  'Our typeface ships as WOFF2 in two subsets (latin and cyrillic) per weight, where the reference build',
  'embeds whole OpenType files; WOFF2 is already compressed, so brotli gains little on it.',
  '',
);
process.stdout.write(lines.join('\n'));
