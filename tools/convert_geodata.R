# Converts Natural Earth country outlines (public domain; Debian package
# r-cran-rnaturalearthdata) into the small polygon files of data/geo/. Run once by hand:
#   Rscript tools/convert_geodata.R data/geo
# The build reads only the committed results, never the package.
suppressMessages(library(sp))
args <- commandArgs(trailingOnly = TRUE)
out <- if (length(args) > 0) args[1] else "data/geo"

# Drops points closer than `tol` degrees to the last kept one and polygons smaller than `tol`.
thin <- function(xy, tol) {
  keep <- logical(nrow(xy)); keep[1] <- TRUE; last <- xy[1, ]
  for (i in seq_len(nrow(xy))[-1]) {
    if (sqrt(sum((xy[i, ] - last)^2)) >= tol) { keep[i] <- TRUE; last <- xy[i, ] }
  }
  xy[keep, , drop = FALSE]
}

write_polygons <- function(sp, file, tol, box, header) {
  con <- file(file, "w")
  writeLines(header, con)
  for (k in seq_along(sp@polygons)) {
    code <- as.character(sp$adm0_a3[k])
    for (p in sp@polygons[[k]]@Polygons) {
      if (p@hole) next
      xy <- p@coords
      if (max(xy[, 1]) < box[1] || min(xy[, 1]) > box[2] ||
          max(xy[, 2]) < box[3] || min(xy[, 2]) > box[4]) next
      if (diff(range(xy[, 1])) < tol && diff(range(xy[, 2])) < tol) next
      xy <- thin(xy, tol)
      if (nrow(xy) < 3) next
      writeLines(sprintf("%s %d", code, nrow(xy)), con)
      writeLines(sprintf("%.2f %.2f", xy[, 1], xy[, 2]), con)
    }
  }
  close(con)
}

hdr <- function(what) c(
  paste("#", what),
  "# Made with Natural Earth (public domain), via the Debian package r-cran-rnaturalearthdata,",
  "# by tools/convert_geodata.R. Blocks: '<country code> <n>' followed by n lines 'lon lat'",
  "# (degrees, east and north positive); each block is one closed outline.")

data(countries50, package = "rnaturalearthdata")
data(countries110, package = "rnaturalearthdata")
deu <- countries50[which(countries50$adm0_a3 == "DEU"), ]
write_polygons(deu, file.path(out, "germany.txt"), 0.02, c(-180, 180, -90, 90),
               hdr("Germany, 1:50m"))
write_polygons(countries50, file.path(out, "europe.txt"), 0.2, c(-35, 65, 25, 80),
               hdr("Countries of Europe, North Africa and the Near East, 1:50m"))
write_polygons(countries110, file.path(out, "world.txt"), 0.3, c(-180, 180, -90, 90),
               hdr("Countries of the world, 1:110m"))
