import json
import shutil

# The list of every other packaged file and its size, by which the game knows at start that its files are whole.
LIST = "files.txt"


class Output:
    """The built folder, with a manifest of what the last build put there."""

    def __init__(self, folder):
        self.folder = folder
        self.manifest = folder / ".manifest.json"
        try:
            self.stamp, self.files = json.loads(self.manifest.read_text())
        except (OSError, ValueError):
            self.stamp, self.files = None, {}

    def is_current(self, stamp):
        """Also false when a file was removed or cut short since, so that the next build puts it back."""
        return stamp == self.stamp and self._listed() == {name: self._size(name) for name in self.files}

    def update(self, cached_files, stamp):
        """Makes the folder hold {name: file in the cache}. Returns how many files came, went or changed."""
        if LIST in cached_files:
            from kit.catalogue import AssetError
            raise AssetError(f'"{LIST}" is the name of the list of files')
        self.folder.mkdir(parents=True, exist_ok=True)
        sizes = {name: cached.stat().st_size for name, cached in cached_files.items()}
        stale = self.files.keys() - cached_files.keys()
        fresh = {name for name, cached in cached_files.items()
                 if self.files.get(name) != cached.name or self._size(name) != sizes[name]}
        # Should the copying be interrupted, the next build trusts none of these.
        self._record(None, self.files | dict.fromkeys(fresh))
        for name in stale:
            (self.folder / name).unlink(missing_ok=True)
        for name in fresh:
            shutil.copyfile(cached_files[name], self.folder / name)
        self._write_list(sizes)
        self._record(stamp, {name: cached.name for name, cached in cached_files.items()})
        return len(stale) + len(fresh)

    def _size(self, name):
        try:
            return (self.folder / name).stat().st_size
        except OSError:
            return None

    def _write_list(self, sizes):
        """One line "SIZE NAME" a file, in the order of the names, and a last line "end" that shows it whole."""
        lines = [f"{sizes[name]} {name}\n" for name in sorted(sizes)]
        partial = self.folder / f".{LIST}.partial"
        partial.write_text("".join(lines) + "end\n")
        partial.replace(self.folder / LIST)

    def _listed(self):
        """{name: size} as the list says, or None when it is missing or not whole."""
        try:
            *lines, end = (self.folder / LIST).read_text().splitlines()
            listed = {name: int(size) for size, name in (line.split(" ", 1) for line in lines)}
        except (OSError, ValueError):
            return None
        return listed if end == "end" else None

    def _record(self, stamp, files):
        self.stamp, self.files = stamp, files
        self.manifest.write_text(json.dumps([stamp, files]))
