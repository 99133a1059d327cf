// The pinyin library's reading of lines in context, word by word: reads a JSON
// array of strings on standard input and prints a JSON array with, for every
// string, one item per character (punctuation as itself) and the words it was
// cut into. The library gets the modern word list of @pinyin-pro/data, so that
// a word it knows is read as that word. Used by readingcheck.py.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { pinyin, segment, addDict, OutputFormat } = require("pinyin-pro");
addDict(require("@pinyin-pro/data/modern"));

const lines = JSON.parse(readFileSync(0, "utf8"));
const out = lines.map((line) => {
  const items = pinyin(line, { type: "array" });
  const words = segment(line, { format: OutputFormat.AllSegment }).map((s) => s.origin);
  return { items, words };
});
process.stdout.write(JSON.stringify(out));
