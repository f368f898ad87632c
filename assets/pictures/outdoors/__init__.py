"""The park and the mud fight: their landscapes, the things to throw and the people there."""
