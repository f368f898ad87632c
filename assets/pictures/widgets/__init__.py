"""The framework's own pictures, which every page shares."""
