// Usage: node serve.mjs COMMAND [ARGUMENT...]
//
// Runs a test program and reads barcodes for it, with zxing-wasm. The two talk over a loopback socket, which
// serves a program under Wine as well as a native one; READER_PORT tells the program where.
//
// Request: "FORMATS SIZE\n", then an image file of SIZE bytes.
// Answer: one line for each symbol found, its fields in hexadecimal with commas between; then an empty line.

import { spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { createServer } from "node:net";

const require = createRequire(new URL("../../../build/reader/", import.meta.url));
const { prepareZXingModule, readBarcodes } = require("zxing-wasm/reader");
prepareZXingModule({ overrides: { wasmBinary: readFileSync(require.resolve("zxing-wasm/reader/zxing_reader.wasm")) } });

async function read(formats, image) {
  const options = { formats: formats.split(","), textMode: "Plain", eanAddOnSymbol: "Read", tryDownscale: false };
  const found = await readBarcodes(image, options);
  return found.length > 0 ? found : readBarcodes(image, { ...options, isPure: true });
}

function describe(symbol) {
  const extra = JSON.parse(symbol.extra || "{}");
  const corrected = extra.UEC !== undefined && Number(extra.UEC) !== 1;
  const fields = [
    symbol.format, symbol.symbologyIdentifier, symbol.version, symbol.ecLevel, symbol.extra, symbol.sequenceId,
    symbol.sequenceIndex, symbol.sequenceSize, symbol.rotation, Number(symbol.isMirrored), Number(corrected),
  ];
  return [symbol.bytes, ...fields.map(String)].map((field) => Buffer.from(field).toString("hex")).join(",") + "\n";
}

// A client waits for each answer, so a chunk never holds the start of a second request.
async function serve(socket) {
  let chunks = [];
  let request = null;
  for await (const chunk of socket) {
    chunks.push(chunk);
    if (!request) {
      const received = Buffer.concat(chunks);
      const lineEnd = received.indexOf("\n");
      if (lineEnd < 0) continue;
      const [formats, size] = received.toString("latin1", 0, lineEnd).split(" ");
      request = { formats, size: Number(size) };
      chunks = [received.subarray(lineEnd + 1)];
    }
    if (chunks.reduce((sum, part) => sum + part.length, 0) < request.size) continue;
    const symbols = await read(request.formats, new Uint8Array(Buffer.concat(chunks)));
    socket.write(symbols.map(describe).join("") + "\n");
    chunks = [];
    request = null;
  }
}

const server = createServer({ noDelay: true }, (socket) =>
  serve(socket).catch((error) => error.code === "ECONNRESET" || console.error(error)),
);
server.listen(0, "127.0.0.1", () => {
  const [command, ...args] = process.argv.slice(2);
  const env = { ...process.env, READER_PORT: server.address().port };
  spawn(command, args, { stdio: "inherit", env }).on("exit", (code) => process.exit(code ?? 1));
});
