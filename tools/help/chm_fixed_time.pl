#!/usr/bin/perl
# Gives a compiled help file the time of the sources instead of the time it
# was compiled at, so that one set of sources makes the same file every time.
# chmcmd writes the time of day it ran, in milliseconds, into two fields: the
# time stamp of the file's header and entry 10 of its /#SYSTEM file. Both get
# the time of day of SOURCE_DATE_EPOCH, in the same unit; nothing else moves.
# Usage: chm_fixed_time.pl FILE.chm SOURCE_DATE_EPOCH
use strict;
use warnings;

die "usage: $0 FILE.chm SOURCE_DATE_EPOCH\n" unless @ARGV == 2 && $ARGV[1] =~ /^\d+$/;
my ($path, $epoch) = @ARGV;
my $stamp = ($epoch % 86400) * 1000;

open(my $file, '+<:raw', $path) or die "error: cannot open $path: $!\n";
local $/;
my $chm = <$file>;

sub fail { die "error: $path: $_[0]\n" }
sub qword { my ($at) = @_; my ($low, $high) = unpack('V V', substr($chm, $at, 8)); $high * 2**32 + $low }

# ENCINT: seven bits a byte, most significant first, high bit set on all but the last.
sub encint {
    my ($at) = @_;
    my $value = 0;
    while (1) {
        my $byte = ord(substr($chm, $$at++, 1));
        $value = $value * 128 + ($byte & 0x7f);
        return $value unless $byte & 0x80;
    }
}

substr($chm, 0, 4) eq 'ITSF' && unpack('V', substr($chm, 4, 4)) == 3 or fail('not a CHM file of version 3');
my $directory = qword(0x48);
my $content = qword(0x58);
substr($chm, $directory, 4) eq 'ITSP' or fail('no directory header');
my $directory_header = unpack('V', substr($chm, $directory + 8, 4));
my $chunk_size = unpack('V', substr($chm, $directory + 0x10, 4));
my $chunk_count = unpack('V', substr($chm, $directory + 0x2c, 4));

# The entry /#SYSTEM in the listing chunks (PMGL) of the directory.
my $system;
CHUNK: for my $chunk (0 .. $chunk_count - 1) {
    my $start = $directory + $directory_header + $chunk * $chunk_size;
    next unless substr($chm, $start, 4) eq 'PMGL';
    my $free = unpack('V', substr($chm, $start + 4, 4));
    my $at = $start + 20;
    while ($at < $start + $chunk_size - $free) {
        my $length = encint(\$at);
        my $name = substr($chm, $at, $length);
        $at += $length;
        my ($section, $offset, $size) = (encint(\$at), encint(\$at), encint(\$at));
        if ($name eq '/#SYSTEM') {
            $section == 0 or fail('/#SYSTEM is not stored uncompressed');
            $system = [$content + $offset, $size];
            last CHUNK;
        }
    }
}
defined $system or fail('no /#SYSTEM entry');

# /#SYSTEM: a version, then entries of a code, a length and the data.
my ($at, $end) = ($system->[0] + 4, $system->[0] + $system->[1]);
my $found = 0;
while ($at + 4 <= $end) {
    my ($code, $length) = unpack('v v', substr($chm, $at, 4));
    if ($code == 10) {
        $length == 4 or fail("entry 10 of /#SYSTEM has $length bytes, not 4");
        substr($chm, $at + 4, 4) = pack('V', $stamp);
        $found = 1;
    }
    $at += 4 + $length;
}
$found or fail('no time stamp in /#SYSTEM');
substr($chm, 0x10, 4) = pack('N', $stamp);

seek($file, 0, 0) or fail("cannot rewrite: $!");
print {$file} $chm or fail("cannot rewrite: $!");
close($file) or fail("cannot rewrite: $!");
