// A/B start-up and memory of the shell against a bare WebKitGTK window, and
// the cost of serving the main script. Needs a display (run.sh starts Xvfb).
//   node measure.mjs --bare BIN --shell BIN --client-shell BIN --serve BIN --runs N --out FILE
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({
  options: {
    bare: { type: 'string' },
    shell: { type: 'string' },
    'client-shell': { type: 'string' },
    serve: { type: 'string' },
    runs: { type: 'string', default: '7' },
    idle: { type: 'string', default: '3000' },
    out: { type: 'string' },
  },
});
const runs = Math.max(7, Number(options.runs));
const idleMs = Number(options.idle);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (list) => {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function children(pid) {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (ppid === pid) found.push(Number(entry));
    } catch {
      // the process ended while we looked
    }
  }
  return found;
}

function tree(pid) {
  const all = [pid];
  for (let i = 0; i < all.length; i++) all.push(...children(all[i]));
  return all;
}

function pssKiB(pid) {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(/^Pss:\s+(\d+) kB/m.exec(rollup)?.[1] ?? 0);
  } catch {
    return 0;
  }
}

// Starts the program, waits for its first-script marker, lets it idle, sums
// the PSS of its process tree, and stops every process of that tree.
async function measure(binary, marker, environment) {
  const home = mkdtempSync(join(tmpdir(), 'tomewright-bench-'));
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    ...environment,
  };
  const started = process.hrtime.bigint();
  const child = spawn(binary, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let firstScriptMs;
  const seen = new Promise((resolve, reject) => {
    const watch = (chunk) => {
      if (firstScriptMs === undefined && chunk.toString().includes(marker)) {
        firstScriptMs = Number(process.hrtime.bigint() - started) / 1e6;
        resolve();
      }
    };
    child.stdout.on('data', watch);
    child.stderr.on('data', watch);
    child.on('exit', (code) => reject(new Error(`${binary} exited (${code}) before its first script`)));
    setTimeout(() => reject(new Error(`${binary}: no first script within 60 s`)), 60000);
  });
  try {
    await seen;
    await sleep(idleMs);
    const pids = tree(child.pid);
    const pss = pids.reduce((sum, pid) => sum + pssKiB(pid), 0);
    return { firstScriptMs, pssKiB: pss, processes: pids.length };
  } finally {
    const pids = tree(child.pid);
    for (const pid of pids.reverse()) {
      try {
        process.kill(pid, 'SIGTERM');
      } catch {
        // already gone
      }
    }
    await sleep(300);
    rmSync(home, { recursive: true, force: true });
  }
}

const variants = [
  { name: 'bare WebKitGTK window, empty page (B)', binary: options.bare, marker: 'first-script', env: {} },
  {
    name: 'shell, one-script page (A)',
    binary: options.shell,
    marker: '[bridge] command os:platform',
    env: { TOMEWRIGHT_DEBUG: '1' },
  },
  {
    name: 'shell with the client (first bridge call of the client)',
    binary: options['client-shell'],
    marker: '[bridge] command ',
    env: { TOMEWRIGHT_DEBUG: '1' },
  },
];
const results = variants.map(() => []);
for (let run = 0; run < runs; run++) {
  // Interleaved, so a slower moment of the machine hits every variant alike.
  for (const [index, variant] of variants.entries()) {
    results[index].push(await measure(variant.binary, variant.marker, variant.env));
  }
  process.stderr.write(`run ${run + 1}/${runs} done\n`);
}
const summary = variants.map((variant, index) => ({
  ...variant,
  firstScriptMs: median(results[index].map((r) => r.firstScriptMs)),
  pssKiB: median(results[index].map((r) => r.pssKiB)),
  processes: median(results[index].map((r) => r.processes)),
  samples: results[index].map((r) => r.firstScriptMs.toFixed(0)).join(', '),
}));

const serveJson = JSON.parse(
  execFileSync(options.serve, ['--benchmark_format=json', '--benchmark_filter=serve_main_script'], {
    encoding: 'utf8',
  }),
);
const serve = serveJson.benchmarks.find((b) => b.name.startsWith('serve_main_script'));
const serveMs = serve.real_time; // the benchmark reports milliseconds

const [bare, shell, client] = summary;
const startRatio = shell.firstScriptMs / bare.firstScriptMs;
const pssRatio = shell.pssKiB / bare.pssKiB;
const verdict = (ok) => (ok ? 'within budget' : '**over budget**');
const line = (s) =>
  `| ${s.name} | ${s.firstScriptMs.toFixed(0)} | ${(s.pssKiB / 1024).toFixed(1)} | ${s.processes} | ${s.samples} |`;

const report = `# Shell performance

Measured by \`bench/shell/run.sh\` under Xvfb on this machine (${runs} interleaved runs each, medians).
"First script" is the time from starting the process to the page's first script reaching the program:
the bare window's page posts a message; the shell's pages make a bridge call, which the shell logs.
Memory is the proportional set size (PSS, from \`/proc/<pid>/smaps_rollup\`) of the whole process tree
${idleMs / 1000} s after the first script.

| Program | First script (ms) | PSS (MiB) | Processes | Samples (ms) |
|---|---|---|---|---|
${line(bare)}
${line(shell)}
${line(client)}

| Budget | Measured | Limit | Verdict |
|---|---|---|---|
| start-up, shell ÷ bare window | ${startRatio.toFixed(3)} | ≤ 1.10 | ${verdict(startRatio <= 1.1)} |
| idle PSS, shell ÷ bare window | ${pssRatio.toFixed(3)} | ≤ 1.10 | ${verdict(pssRatio <= 1.1)} |
| decode and serve the main script (${serve.label ?? ''}) | ${serveMs.toFixed(3)} ms | ≤ 5 ms | ${verdict(serveMs <= 5)} |

The A/B pair is the same page work on both sides (one tiny script), so the ratio is what the shell
itself adds: its services, the configuration thread, the bridge scripts and the private scheme.
The third row is the real client, for reference; it includes the client's own start-up.
`;
writeFileSync(options.out, report);
process.stdout.write(report);
